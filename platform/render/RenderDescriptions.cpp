// What content files may say about the render module's types, field by field.
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/resources/TypeBuilder.h"

namespace Platform {

// The quoted strings are what content files spell, separate from the C++ identifiers: renaming an
// enumerator leaves files readable, while changing a string breaks those that use it. A new kind
// also needs an entry here before a file can name it.
void DescribeEnum(EnumNames<ShaderKind>& aNames) {
    aNames.Type("ShaderKind")
        .Value("Lit", ShaderKind::Lit)
        .Value("Unlit", ShaderKind::Unlit)
        .Value("Transparent", ShaderKind::Transparent)
        .Value("Additive", ShaderKind::Additive);
}

// The described name is LightType although the enum is plain `Type` inside Light.
void DescribeEnum(EnumNames<Light::Type>& aNames) {
    aNames.Type("LightType")
        .Value("Directional", Light::Type::Directional)
        .Value("Point", Light::Type::Point);
}

// These are the spellings for the "property" field of a curve.
void DescribeEnum(EnumNames<AnimationClip::Property>& aNames) {
    using P = AnimationClip::Property;
    aNames.Type("AnimatedProperty")
        .Value("LocalPosition", P::LocalPosition)
        .Value("LocalEulerAngles", P::LocalEulerAngles)
        .Value("LocalScale", P::LocalScale);
}

// These are the spellings for the "type" field of a controller parameter.
void DescribeEnum(EnumNames<AnimatorController::ParameterType>& aNames) {
    using T = AnimatorController::ParameterType;
    aNames.Type("ParameterType")
        .Value("Float", T::Float)
        .Value("Int", T::Int)
        .Value("Bool", T::Bool)
        .Value("Trigger", T::Trigger);
}

// These are the spellings for the "mode" field of a transition's condition.
void DescribeEnum(EnumNames<AnimatorController::ConditionMode>& aNames) {
    using M = AnimatorController::ConditionMode;
    aNames.Type("ConditionMode")
        .Value("If", M::If)
        .Value("IfNot", M::IfNot)
        .Value("Greater", M::Greater)
        .Value("Less", M::Less)
        .Value("Equals", M::Equals)
        .Value("NotEqual", M::NotEqual);
}

// The name, the shader program and its named parameters are not described, so a material file
// cannot set them. LoadMaterial gives the material its resource name instead, which is also what a
// reference to it is written as.
void Material::Describe(TypeBuilder<Material>& aType) {
    aType.Name("Material")
        .Field("kind", &Material::kind)
        .Colour("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("smoothness", &Material::smoothness)
        .Field("rim", &Material::rim);
}

// Both keys are bound to the data members themselves, not to accessors, so logic added to a setter
// would not be reached from here.
void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& aType) {
    aType.Name("MeshRenderer")
        .Field("mesh", &MeshRenderer::_mesh)
        .Field("materials", &MeshRenderer::_materials);
}

// The mesh key is "sharedMesh" here but "mesh" on MeshRenderer, so an entry moved from one to the
// other needs its key renamed.
void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& aType) {
    aType.Name("SkinnedMeshRenderer")
        .Field("sharedMesh", &SkinnedMeshRenderer::_mesh)
        .Field("materials", &SkinnedMeshRenderer::_materials);
}

void Camera::Describe(TypeBuilder<Camera>& aType) {
    aType.Name("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Colour("backgroundColor", &Camera::_backgroundColor);
}

// The range is described for both light types, though it matters only to point lights.
void Light::Describe(TypeBuilder<Light>& aType) {
    aType.Name("Light")
        .Field("type", &Light::type)
        .Colour("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

void ReflectionProbe::Describe(TypeBuilder<ReflectionProbe>& aType) {
    aType.Name("ReflectionProbe").Field("intensity", &ReflectionProbe::intensity);
}

// The ground probe is absent because it belongs to the runtime's render state, not to a single
// shadow.
void BlobShadow::Describe(TypeBuilder<BlobShadow>& aType) {
    aType.Name("BlobShadow")
        .Field("radius", &BlobShadow::radius)
        .Field("opacity", &BlobShadow::opacity)
        .Field("maxDistance", &BlobShadow::maxDistance)
        .Field("fallbackDrop", &BlobShadow::fallbackDrop);
}

// Only the count is given bounds. The time is measured within a cycle, so a burst placed past the
// system's duration never comes due: with a duration of 1, a burst at 1.5 stays silent, while one
// at exactly 1 goes off as the cycle ends.
void ParticleSystem::Burst::Describe(TypeBuilder<Burst>& aType) {
    aType.Name("Burst").Field("time", &Burst::time).Field("count", &Burst::count, 0, 10000);
}

// Only settings are listed. Live particles, playback time and emission debt are left out, so a
// loaded system starts idle until Awake or a caller plays it. A `maxParticles` of 0 is within the
// bounds and makes every emission a no-op.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& aType) {
    aType.Name("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Colour("startColor", &ParticleSystem::startColor)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles, 0, 100000)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("material", &ParticleSystem::material);
}

void Animator::Describe(TypeBuilder<Animator>& aType) {
    aType.Name("Animator")
        .Field("controller", &Animator::_controller)
        .Field("speed", &Animator::speed);
}

void FullScreenPass::Describe(TypeBuilder<FullScreenPass>& aType) {
    aType.Name("FullScreenPass").Field("shaderName", &FullScreenPass::shaderName);
}

void AnimationClip::Key::Describe(TypeBuilder<Key>& aType) {
    aType.Name("Key").Field("time", &Key::time).Field("value", &Key::value);
}

// The keys form a nested list, each entry described by Key above.
void AnimationClip::Curve::Describe(TypeBuilder<Curve>& aType) {
    aType.Name("Curve")
        .Field("path", &Curve::path)
        .Field("property", &Curve::property)
        .Field("keys", &Curve::keys);
}

void AnimationClip::Event::Describe(TypeBuilder<Event>& aType) {
    aType.Name("AnimationEvent")
        .Field("time", &Event::time)
        .Field("functionName", &Event::functionName);
}

// A clip carries its own "name" field, unlike a material or controller, because it is written
// inline where it is used and has no resource name to take.
void AnimationClip::Describe(TypeBuilder<AnimationClip>& aType) {
    aType.Name("AnimationClip")
        .Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events);
}

void AnimatorController::Parameter::Describe(TypeBuilder<Parameter>& aType) {
    aType.Name("AnimatorParameter")
        .Field("name", &Parameter::name)
        .Field("type", &Parameter::type)
        .Field("defaultValue", &Parameter::defaultValue);
}

// A state's name is what transitions refer to, so renaming a state means updating every transition
// that mentions it.
void AnimatorController::State::Describe(TypeBuilder<State>& aType) {
    aType.Name("AnimatorState")
        .Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("blendParameter", &State::blendParameter)
        .Field("blendClip", &State::blendClip);
}

void AnimatorController::Condition::Describe(TypeBuilder<Condition>& aType) {
    aType.Name("AnimatorCondition")
        .Field("parameter", &Condition::parameter)
        .Field("mode", &Condition::mode)
        .Field("threshold", &Condition::threshold);
}

// Both ends are given as state names. They can only be checked once the states are known, which
// LoadController does after reading the whole file.
void AnimatorController::Transition::Describe(TypeBuilder<Transition>& aType) {
    aType.Name("AnimatorTransition")
        .Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("conditions", &Transition::conditions)
        .Field("hasExitTime", &Transition::hasExitTime)
        .Field("exitTime", &Transition::exitTime)
        .Field("canTransitionToSelf", &Transition::canTransitionToSelf);
}

// The controller's name is left out because LoadController sets it from the resource name.
void AnimatorController::Describe(TypeBuilder<AnimatorController>& aType) {
    aType.Name("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("defaultState", &AnimatorController::defaultState)
        .Field("transitions", &AnimatorController::transitions);
}

}  // namespace Platform
