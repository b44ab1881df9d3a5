#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// The ball's face. Its expressions come with the face visuals; the component exists so
/// the face's node type can be formed.
class SmileEmotions final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<SmileEmotions>& aType);
};
