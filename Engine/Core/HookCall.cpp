/*
 * Builds the error line for an exception CallHook caught, in the form Type.Hook on "Object" threw:
 * message, with fixed wording when what is null and no message exists.
 */
#include "Engine/Core/HookCall.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"

namespace Engine {

void LogHookException(const Component& component, std::string_view hookName, const char* what) {
    const std::string& object = component.GetGameObject().Name();
    if (what) {
        Log::Error("{0}.{1} on \"{2}\" threw: {3}", component.TypeName(), hookName, object, what);
    } else {
        Log::Error("{0}.{1} on \"{2}\" threw an unknown exception", component.TypeName(), hookName, object);
    }
}

}  // namespace Engine
