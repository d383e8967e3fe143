#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the symbol-wheel cipher: CipherRootObject (fields keyStorage, correctCode; animation
// event CanValidate), OneCipherRootObject (field symbols), CipherSymbolPress (fields codeCharacter,
// soundManager) and CipherValidation (animation event FinishAnim), and the code-puzzle base they
// stand on. Harmless to call again.
void RegisterCipherPuzzleTypes(Engine::TypeRegistry& registry);

}  // namespace Game
