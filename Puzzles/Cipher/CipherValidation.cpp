/*
 * Connects the button's press animation to the root's check. A press sets a flag and fires the
 * trigger; the animation's end event then runs the check and releases the button.
 */
#include "Puzzles/Cipher/CipherValidation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Puzzles/Cipher/CipherRootObject.h"

namespace Game {

void CipherValidation::OnStart() {
    const Engine::Transform* parent = GetTransform().Parent();
    if (auto* root = parent ? parent->GetGameObject().GetComponent<CipherRootObject>() : nullptr) {
        rootObj = *root;
    } else {
        Engine::Log::Warning(NoRootWarning, GetGameObject().Name());
    }
    if (auto* own = RequireAnimator(*this)) animator = *own;
}

void CipherValidation::OnPointerDown() {
    if (isPlayingAnim) return;
    // Set before the trigger so that further presses are ignored. FinishAnim alone clears it, so
    // the animation must carry that event.
    isPlayingAnim = true;
    if (auto* own = animator.Get()) own->SetTrigger(PressedTrigger);
}

void CipherValidation::FinishAnim() {
    // Without a root the button stays pressed: there is nothing it could validate.
    auto* root = rootObj.Get();
    if (!root) return;
    // The root may refuse the check while its feedback runs; the button is released all the same.
    root->CheckGuessCode();
    isPlayingAnim = false;
}

void CipherValidation::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CipherValidation>("CipherValidation").Method("FinishAnim", &CipherValidation::FinishAnim);
}

}  // namespace Game
