/*
 * Keeps lights, reflection probes and blob shadows in one live list per kind. Enabling adds a
 * component, while disabling and destruction both take it out. The ground probe is a single
 * setting of the current runtime's render state, shared by its shadows.
 */
#include "platform/render/Light.h"

#include "platform/render/LiveList.h"
#include "platform/render/RenderState.h"

namespace Platform {

void Light::OnEnable() {
    LiveList<Light>::Add(this);
}
void Light::OnDisable() {
    LiveList<Light>::Remove(this);
}
// Guards against a dangling pointer in the list; erasing an absent one does nothing.
Light::~Light() {
    LiveList<Light>::Remove(this);
}

void ReflectionProbe::OnEnable() {
    LiveList<ReflectionProbe>::Add(this);
}
void ReflectionProbe::OnDisable() {
    LiveList<ReflectionProbe>::Remove(this);
}
ReflectionProbe::~ReflectionProbe() {
    LiveList<ReflectionProbe>::Remove(this);
}

void BlobShadow::SetGroundProbe(GroundProbe aProbe) {
    Current<RenderState>::Get().groundProbe = aProbe;
}
BlobShadow::GroundProbe BlobShadow::GetGroundProbe() {
    return Current<RenderState>::Get().groundProbe;
}
void BlobShadow::OnEnable() {
    LiveList<BlobShadow>::Add(this);
}
void BlobShadow::OnDisable() {
    LiveList<BlobShadow>::Remove(this);
}
BlobShadow::~BlobShadow() {
    LiveList<BlobShadow>::Remove(this);
}

}  // namespace Platform
