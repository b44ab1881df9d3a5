/*
 * Describes the face component to the type builder: its name and its animator field.
 */
#include "gameplay/visuals/SmileEmotions.h"

#include "platform/render/Animator.h"
#include "platform/resources/TypeBuilder.h"

void SmileEmotions::Describe(Platform::TypeBuilder<SmileEmotions>& aType) {
    aType.Name("SmileEmotions").Field("animator", &SmileEmotions::animator);
}
