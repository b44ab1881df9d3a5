#include "platform/render/Light.h"

#include "platform/render/LiveList.h"

namespace Platform {

namespace {
BlobShadow::GroundProbe g_groundProbe = nullptr;
}

void Light::OnEnable() {
    LiveList<Light>::Add(this);
}
void Light::OnDisable() {
    LiveList<Light>::Remove(this);
}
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
    g_groundProbe = aProbe;
}
BlobShadow::GroundProbe BlobShadow::GetGroundProbe() {
    return g_groundProbe;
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
