#pragma once

namespace Platform {

class ComponentRegistry;

/// Registers the widget toolkit's components (UiRoot, UiCamera, Widget, Sprite, Label,
/// Panel, Button, ScaleTween) for scene and template files.
void RegisterUiTypes(ComponentRegistry& aRegistry);

}  // namespace Platform
