/*
 * Draws what one camera sees with OpenGL ES. `DrawCamera` keeps a fixed order: `Collect` culls the
 * scene into opaque batches, blended singles and blob shadows, `UploadInstances` puts their
 * matrices and tints into one buffer, and `SetLights` fills the values for the lit shaders. Then
 * the opaque batches, sky, shadows, blended surfaces and particles are drawn, each relying on the
 * depth and blend state left before it. The working lists are members refilled for each camera.
 * `Init` must succeed before any drawing. `Blit` stands apart and copies a texture over the bound
 * target.
 */
#include "platform/render/GlFrame.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/geometry/MeshBuilders.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LiveList.h"
#include "platform/render/ParticleSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform::Gl {

namespace {

constexpr int FLOATS_PER_PARTICLE = 8;  // centre 3, size 1, colour 4
constexpr float SHADOW_LIFT = 0.01f;    // above the ground, against z-fighting

// The kind alone does not bring a surface into the opaque pass: `Collect` also asks for full alpha
// and no named shader.
bool IsOpaque(ShaderKind aKind) {
    return aKind == ShaderKind::Lit || aKind == ShaderKind::Unlit;
}

bool IsLit(ShaderKind aKind) {
    return aKind == ShaderKind::Lit || aKind == ShaderKind::Transparent;
}

bool InMask(const Component& aComponent, std::uint32_t aMask) {
    // Layer 3 is tested against mask value 8; the `& 31` keeps the shift within the 32 bits.
    return (aMask & (1u << (aComponent.Object().Layer() & 31))) != 0;
}

/// The six planes of the view volume (normals inward, not normalised) from the rows of
/// the view-projection matrix.
struct Frustum {
    glm::vec4 planes[6];

    explicit Frustum(const glm::mat4& aViewProjection) {
        const glm::mat4 m = glm::transpose(aViewProjection);  // columns are now rows
        for (int axis = 0; axis < 3; ++axis) {
            // A point is inside the view when −w ≤ x, y, z ≤ w in clip space. Row 3 plus or minus
            // the axis row is therefore non-negative inside, which gives left and right, bottom
            // and top, then near and far.
            planes[axis * 2] = m[3] + m[axis];
            planes[axis * 2 + 1] = m[3] - m[axis];
        }
    }
    [[nodiscard]] bool Sees(const glm::vec3& aCenter, float aRadius) const {
        for (const glm::vec4& plane : planes) {
            const float length = glm::length(glm::vec3(plane));
            // The planes are not normalised, so the radius is scaled by the normal's length
            // instead: with length 2 and radius 3, a sphere is outside below −6. A sphere near a
            // corner of the volume may pass without being visible, which only costs a draw.
            if (glm::dot(glm::vec3(plane), aCenter) + plane.w < -aRadius * length) {
                return false;
            }
        }
        return true;
    }
};

// The column lengths are the scales along the model's axes. Taking the largest keeps a bounding
// sphere big enough under uneven scaling: 1, 2 and 3 give 3.
float LargestScale(const glm::mat4& aModel) {
    return std::max({glm::length(glm::vec3(aModel[0])), glm::length(glm::vec3(aModel[1])),
                     glm::length(glm::vec3(aModel[2]))});
}

}  // namespace

// Hashes the addresses of mesh and material, not their contents, so changing a material's colour
// does not lose its batch.
std::size_t FrameRenderer::BatchKeyHash::operator()(const BatchKey& aKey) const {
    const auto a = reinterpret_cast<std::uintptr_t>(aKey.mesh);
    const auto b = reinterpret_cast<std::uintptr_t>(aKey.material);
    return std::hash<std::uintptr_t>()(a * 31 + b) ^ static_cast<std::size_t>(aKey.submesh);
}

FrameRenderer::~FrameRenderer() {
    Release();
}

Result<void> FrameRenderer::Init() {
    if (Result<void> built = _programs.Build(); !built) {
        return built;
    }
    if (Result<void> built = _lit.Build(); !built) {
        // `Release` returns early while the corner buffer is 0, so the programs built above have
        // to be freed here.
        _programs.Release();
        return built;
    }
    auto location = [](GLuint aProgram, const char* aName) {
        return glGetUniformLocation(aProgram, aName);
    };
    for (std::size_t band = 0; band < std::size(_u.sky); ++band) {
        const GLuint sky = _programs.sky[band];
        // A name that a band's program does not use gives location −1, which the `glUniform` calls
        // in `DrawSky` ignore, so the band programs may differ in their inputs.
        _u.sky[band] = {location(sky, "uInverseViewProjection"), location(sky, "uHorizon"),
                        location(sky, "uZenith"), location(sky, "uHills"),
                        location(sky, "uTravel")};
    }
    _u.unlitViewProjection = location(_programs.unlit, "uViewProjection");
    _u.unlitUseTexture = location(_programs.unlit, "uUseTexture");
    _u.unlitTexture = location(_programs.unlit, "uTexture");
    _u.unlitBlob = location(_programs.unlit, "uBlob");
    _u.particleViewProjection = location(_programs.particles, "uViewProjection");
    _u.particleRight = location(_programs.particles, "uCameraRight");
    _u.particleUp = location(_programs.particles, "uCameraUp");

    // Has no attributes; the sky and `Blit` bind it to draw triangles whose corners come from the
    // vertex shader.
    glGenVertexArrays(1, &_emptyVao);
    // One quad for every particle; the centre, size and colour come per instance.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &_particleVao);
    glBindVertexArray(_particleVao);
    glGenBuffers(1, &_cornerBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(ATTR_CORNER);
    glVertexAttribPointer(ATTR_CORNER, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // The centre, size and colour point into each draw's own buffer (`DrawParticles`).
    glEnableVertexAttribArray(ATTR_CENTER_SIZE);
    // A divisor of 1 moves on once per particle, while the corners keep divisor 0 and move on per
    // vertex. The vertex array remembers this, so `DrawParticles` only has to set the pointers.
    glVertexAttribDivisor(ATTR_CENTER_SIZE, 1);
    glEnableVertexAttribArray(ATTR_PARTICLE_COLOR);
    glVertexAttribDivisor(ATTR_PARTICLE_COLOR, 1);
    glBindVertexArray(0);

    _shadowQuad = MeshBuilders::Quad();
    // Takes the place of a missing material in a renderer's slot.
    _defaultMaterial = std::make_shared<Material>(ShaderKind::Lit, glm::vec4(0.8f, 0.8f, 0.8f, 1));
    // `UseMaterial` recognises a blob shadow by this object's address, so ordinary surfaces must
    // not share it.
    _shadowMaterial = std::make_shared<Material>(ShaderKind::Transparent, glm::vec4(0, 0, 0, 1));
    _whiteTexture = std::make_shared<Texture>(1, 1);
    return {};
}

void FrameRenderer::Release() {
    // The corner buffer is created only after both program builds succeed, so it marks a completed
    // `Init`. A second call, or the destructor after an explicit release, ends here.
    if (_cornerBuffer == 0) {
        return;
    }
    _resources.Release();
    _programs.Release();
    _lit.Release();
    _stream.Release();
    glDeleteBuffers(1, &_cornerBuffer);
    const GLuint arrays[] = {_particleVao, _emptyVao};
    glDeleteVertexArrays(2, arrays);
    // `_instanceBuffer` came from `_stream`, which is released above, so its handle is only
    // cleared.
    _instanceBuffer = _cornerBuffer = _particleVao = _emptyVao = 0;
}

void FrameRenderer::Collect(const Camera& aCamera, int aHeight, const glm::vec3& aCameraPosition,
                            const glm::mat4& aView, const glm::mat4& aViewProjection) {
    const Frustum frustum(aViewProjection);
    // Batches keep their key and storage from the camera before; only the instances are emptied.
    // Those that stay empty are dropped at the end of `DrawCamera`.
    for (Batch& batch : _batches) {
        batch.instances.clear();
    }
    _transparent.clear();
    _shadows.clear();
    _singles.clear();
    // Row 2 of the view matrix points backwards in the world, as camera space looks along −z.
    // Reading it from the matrix rather than the transform also follows a replaced view matrix.
    const glm::vec3 forward = -glm::vec3(aView[0][2], aView[1][2], aView[2][2]);
    // Pixels of the picture's height per world unit, at view depth 1 under perspective.
    const glm::mat4 projection = aCamera.ProjectionMatrix();
    // This element feeds eye z into clip w: −1 in a GL perspective matrix, 0 in an orthographic
    // one.
    const bool perspective = projection[2][3] != 0.0f;
    // A 60° field of view has a vertical factor of about 1.732, so 1080 rows give about 935 pixels
    // per unit at depth 1.
    const float pixelsPerUnit = std::abs(projection[1][1]) * 0.5f * static_cast<float>(aHeight);

    for (Renderer* renderer : LiveList<Renderer>::All()) {
        if (!renderer->IsActiveAndEnabled() || !InMask(*renderer, aCamera.cullingMask)) {
            continue;
        }
        const GpuMesh* mesh = _resources.Get(renderer->DrawnMesh());
        if (mesh == nullptr) {
            continue;
        }
        glm::mat4 model = renderer->Transform().LocalToWorldMatrix();
        if (renderer->HasDrawnTransform()) {
            // Multiplying from the left applies the drawn transform after the object's own
            // placement, thus in world space.
            model = renderer->DrawnTransform() * model;
        }
        const float alpha = renderer->DrawnAlpha();
        const glm::vec3 center = glm::vec3(model * glm::vec4(mesh->center, 1.0f));
        const float radius = mesh->radius * LargestScale(model);
        if (!frustum.Sees(center, radius)) {
            continue;
        }
        if (const Mesh& cpu = *renderer->DrawnMesh(); cpu.distant) {
            // Perspective: pixels shrink with the view depth; orthographic: they do not.
            const float depth =
                perspective ? std::max(glm::dot(center - aCameraPosition, forward), 1e-3f) : 1.0f;
            // Compares the radius in pixels with the limit, multiplied through by depth to avoid a
            // division. With 935 pixels per unit, radius 1, depth 100 and a limit of 12, 935 <
            // 1200 selects the distant mesh. If that has no GPU mesh, the full one stays.
            if (radius * pixelsPerUnit < cpu.distantBelowPixels * depth) {
                if (const GpuMesh* distant = _resources.Get(cpu.distant)) {
                    mesh = distant;
                }
            }
        }
        // Slots are those of the mesh finally chosen, so a distant mesh takes the renderer's
        // materials by the same slot numbers.
        for (std::size_t slot = 0; slot < mesh->submeshes.size(); ++slot) {
            if (mesh->submeshes[slot].count == 0) {
                continue;
            }
            const MaterialPtr& assigned = renderer->MaterialForSlot(slot);
            const Material& material = assigned ? *assigned : *_defaultMaterial;
            // The key holds plain pointers, so mesh and material must stay alive until this
            // camera's draws are done.
            const BatchKey key{mesh, static_cast<int>(slot), &material};
            const Instance instance{model, material.color * glm::vec4(1, 1, 1, alpha)};
            // Measured to the object's origin, so the slots of one object get equal depths and the
            // stable sort below can keep their order.
            const float depth = glm::dot(glm::vec3(model[3]) - aCameraPosition, forward);
            // Fading a solid below alpha 1 moves it to the blended list, where it is sorted by
            // depth and writes none.
            if (IsOpaque(material.kind) && !material.Shader() && alpha >= 1.0f) {
                // Stores the next free position for a new key, so the `push_back` has to follow
                // before anything else grows the list: with four batches the new key gets 4, and
                // the batch lands there.
                auto [found, added] = _batchIndex.try_emplace(key, _batches.size());
                if (added) {
                    _batches.push_back({key, {}, 0, depth});
                }
                Batch& batch = _batches[found->second];
                // A batch kept from an earlier camera still has its old nearest depth, so the
                // first instance replaces it instead of being compared with it.
                batch.nearest = batch.instances.empty() ? depth : std::min(batch.nearest, depth);
                batch.instances.push_back({depth, instance});
            } else {
                // The last value is a position in `_singles` for now; `UploadInstances` turns it
                // into one in the shared buffer.
                _transparent.push_back({depth, key, _singles.size()});
                _singles.push_back(instance);
            }
        }
    }
    // Far to near; the slots of one object keep their order.
    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [](const Single& aA, const Single& aB) { return aA.depth > aB.depth; });

    const GpuMesh* quad = _resources.Get(_shadowQuad);
    const auto probe = BlobShadow::GetGroundProbe();
    for (BlobShadow* shadow : LiveList<BlobShadow>::All()) {
        if (!shadow->IsActiveAndEnabled() || !InMask(*shadow, aCamera.cullingMask)) {
            continue;
        }
        const glm::vec3 from = shadow->Transform().Position();
        // Without a ground probe this assumed hit is used as it is: level ground `fallbackDrop`
        // below the object.
        BlobShadow::GroundHit hit{from - glm::vec3(0, shadow->fallbackDrop, 0), glm::vec3(0, 1, 0)};
        if (probe != nullptr && !probe(shadow->Object(), from, shadow->maxDistance, hit)) {
            continue;  // no ground below within reach
        }
        const float drop = glm::length(from - hit.point);
        // The shadow weakens with height: with a reach of 10, a drop of 2.5 leaves 0.75 and a drop
        // of 10 leaves nothing. The lower bound keeps a reach of 0 from dividing by zero.
        const float fade =
            1.0f - std::clamp(drop / std::max(shadow->maxDistance, 1e-3f), 0.0f, 1.0f);
        // The second direction given to `LookRotation` must not be parallel to the normal, so a
        // nearly vertical normal takes z instead of y.
        const glm::vec3 normal = glm::normalize(hit.normal);
        // The quad faces −z; turn its −z onto the ground normal.
        const glm::vec3 side = std::abs(normal.y) > 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        // Read from right to left: the quad is scaled by twice the radius, turned onto the ground
        // and lifted slightly along the normal.
        const glm::mat4 model = glm::translate(glm::mat4(1.0f), hit.point + normal * SHADOW_LIFT) *
                                glm::mat4_cast(LookRotation(-normal, side)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(shadow->radius * 2.0f));
        // Shadows are drawn in list order without sorting, so their depth is left at 0.
        _shadows.push_back({0.0f, {quad, 0, _shadowMaterial.get()}, _singles.size()});
        _singles.push_back({model, glm::vec4(0, 0, 0, shadow->opacity * fade)});
    }
}

// Must run exactly once after each `Collect`: the draws read the positions set here, and a second
// run would shift the singles again.
void FrameRenderer::UploadInstances() {
    _upload.clear();
    for (Batch& batch : _batches) {
        // Nearer instances first, so the depth test spares the hidden pixels of the
        // farther ones the lit shader.
        std::sort(batch.instances.begin(), batch.instances.end(),
                  [](const Placed& aA, const Placed& aB) { return aA.depth < aB.depth; });
        // Instances of a batch lie next to each other, so a start and a count are enough to draw
        // it.
        batch.firstInstance = _upload.size();
        for (const Placed& placed : batch.instances) {
            _upload.push_back(placed.instance);
        }
    }
    // The singles follow the batched instances in the buffer. With five batched instances, single
    // 2 moves to position 7, for blended surfaces and shadows alike.
    const std::size_t singlesFirst = _upload.size();
    _upload.insert(_upload.end(), _singles.begin(), _singles.end());
    for (Single& single : _transparent) {
        single.instance += singlesFirst;
    }
    for (Single& single : _shadows) {
        single.instance += singlesFirst;
    }
    _instanceBuffer =
        _stream.Upload(GL_ARRAY_BUFFER, _upload.data(), _upload.size() * sizeof(Instance));
}

void FrameRenderer::SetLights(const Camera& aCamera, const RenderSettings& aSettings,
                              const glm::vec3& aEye, const glm::mat4& aViewProjection) {
    LitPrograms::Scene& scene = _scene;
    // Cleared in full, so slots that this camera leaves unused hold no light from the one before.
    scene.directionalCount = 0;
    scene.pointCount = 0;
    scene.toLight = {};
    scene.directionalColor = {};
    scene.pointPositionRange = {};
    scene.pointColor = {};
    for (const Light* light : LiveList<Light>::All()) {
        if (!light->IsActiveAndEnabled() || !InMask(*light, aCamera.cullingMask)) {
            continue;
        }
        const glm::vec3 color = glm::vec3(light->color) * light->intensity;
        // Lights beyond the limit of their type are left out in list order, not by brightness or
        // distance.
        if (light->type == Light::Type::Directional &&
            scene.directionalCount < Light::MAX_DIRECTIONAL) {
            const auto at = static_cast<std::size_t>(scene.directionalCount++);
            // Stored as the direction towards the light, the reverse of the way it shines.
            scene.toLight[at] = -glm::normalize(light->Transform().Forward());
            scene.directionalColor[at] = color;
        } else if (light->type == Light::Type::Point && scene.pointCount < Light::MAX_POINT) {
            const auto at = static_cast<std::size_t>(scene.pointCount++);
            scene.pointPositionRange[at] =
                glm::vec4(light->Transform().Position(), std::max(light->range, 1e-3f));
            scene.pointColor[at] = color;
        }
    }
    const bool probe = !LiveList<ReflectionProbe>::All().empty();
    float probeIntensity = 0.0f;
    for (const ReflectionProbe* reflection : LiveList<ReflectionProbe>::All()) {
        // Probes are not added up; the strongest sets the factor, so intensities 0.4 and 0.7 give
        // 0.7.
        probeIntensity = std::max(probeIntensity, reflection->intensity);
    }
    scene.viewProjection = aViewProjection;
    scene.eye = aEye;
    scene.sky = aSettings.ambientSky;
    scene.ground = aSettings.ambientGround;
    scene.rim = aSettings.rim;
    scene.reflection = probe ? aSettings.reflection * probeIntensity : 0.0f;
    const Camera::Sky& sky = aCamera.sky;
    scene.fogColor = sky.Horizon(aCamera.BackgroundColor());
    // Without a sky the fog end is passed as 0. With one it stays at least 0.001 beyond the start,
    // so the two distances never coincide.
    scene.fog = {sky.fogStart, sky.enabled ? std::max(sky.fogEnd, sky.fogStart + 1e-3f) : 0.0f};
    // Gives each refill a new number, so one camera's scene values can be told from the next
    // one's.
    ++scene.serial;
}

void FrameRenderer::DrawSky(const Camera& aCamera, const glm::mat4& aViewProjection,
                            const glm::vec3& aEye, int aWidth, int aHeight,
                            const RenderSettings& aSettings, FrameStats& aStats) {
    const glm::vec3 horizon = aCamera.sky.Horizon(aCamera.BackgroundColor());
    // A deeper, bluer zenith over the palette's horizon; the hills a darker, greener
    // tone of the horizon, as far land looks through haze.
    const glm::vec3 zenith =
        horizon * glm::vec3(0.55f, 0.65f, 0.85f) + glm::vec3(0.0f, 0.02f, 0.08f);
    const glm::vec3 hills =
        glm::mix(horizon * glm::vec3(0.55f, 0.78f, 0.62f), aSettings.ambientGround, 0.15f);
    const glm::mat4 inverseViewProjection = glm::inverse(aViewProjection);
    // The sky leaves the depth buffer alone, so the blended surfaces drawn later are tested
    // against the solid ones only.
    glDepthMask(GL_FALSE);
    glBindVertexArray(_emptyVao);
    glEnable(GL_SCISSOR_TEST);
    // Rows from the bottom: below the hills, across them, above them.
    const auto row = [aHeight](float aFraction) {
        return static_cast<GLint>(aFraction * static_cast<float>(aHeight));
    };
    // Neighbouring bands share their border row, so no row is missed or painted twice. A fraction
    // of 0.5 at height 1080 starts at row 540, and a band that rounds to no rows is skipped below.
    const GLint bands[] = {0, row(SKY_BELOW_HILLS), row(SKY_ABOVE_HILLS), aHeight};
    for (int band = 0; band < 3; ++band) {
        const GLint first = bands[band];
        const GLint last = bands[band + 1];
        if (last <= first) {
            continue;
        }
        // The programs run from the top band down.
        const std::size_t program = 2 - static_cast<std::size_t>(band);
        const Uniforms::Sky& u = _u.sky[program];
        glUseProgram(_programs.sky[program]);
        glUniformMatrix4fv(u.inverseViewProjection, 1, GL_FALSE,
                           glm::value_ptr(inverseViewProjection));
        glUniform3fv(u.horizon, 1, glm::value_ptr(horizon));
        glUniform3fv(u.zenith, 1, glm::value_ptr(zenith));
        glUniform3fv(u.hills, 1, glm::value_ptr(hills));
        glUniform1f(u.travel, aEye.x);
        glScissor(0, first, aWidth, last - first);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++aStats.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Binds the main texture and selects the program, leaving matrix and tint to the instance data. A
// false result means the lit program could not be used and the draw must be skipped. The unlit
// program needs its view-projection from `DrawCamera` beforehand.
bool FrameRenderer::UseMaterial(const Material& aMaterial, bool aLit) {
    const GLuint texture = _resources.Get(aMaterial.mainTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (aLit) {
        const LitPrograms::Surface surface{aMaterial.smoothness, aMaterial.rim};
        return _lit.Use(LitPrograms::For(_scene, surface, texture != 0), _scene, surface);
    } else {
        glUseProgram(_programs.unlit);
        glUniform1i(_u.unlitUseTexture, texture != 0);
        glUniform1i(_u.unlitTexture, 0);
        glUniform1i(_u.unlitBlob, &aMaterial == _shadowMaterial.get());
    }
    return true;
}

bool FrameRenderer::UseNamedShader(const Material& aMaterial, const glm::vec4& aColor,
                                   const glm::mat4& aViewProjection) {
    // A missing pass makes the caller fall back to the built-in shader of the material's kind.
    GpuPass* pass = _resources.GetSurface(aMaterial.Shader());
    if (pass == nullptr) {
        return false;
    }
    glUseProgram(pass->program);
    glUniformMatrix4fv(pass->Location("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(aViewProjection));
    glActiveTexture(GL_TEXTURE0);
    // A material without a main texture samples `_whiteTexture`, so the shader needs no separate
    // case for it.
    glBindTexture(GL_TEXTURE_2D,
                  _resources.Get(aMaterial.mainTexture ? aMaterial.mainTexture : _whiteTexture));
    glUniform1i(pass->Location("_MainTex"), 0);
    // Set before the material's own parameters, so a vector of the same name there would replace
    // it.
    glUniform4fv(pass->Location("_Color"), 1, glm::value_ptr(aColor));
    SetParameters(*pass, aMaterial);
    return true;
}

void FrameRenderer::SetParameters(GpuPass& aPass, const Material& aMaterial) {
    for (const auto& [name, value] : aMaterial.Floats()) {
        glUniform1f(aPass.Location(name), value);
    }
    for (const auto& [name, value] : aMaterial.Vectors()) {
        glUniform4fv(aPass.Location(name), 1, glm::value_ptr(value));
    }
    // Unit 0 holds the main texture, or the source in `Blit`, so further textures count from 1.
    // Unit 0 is made active again afterwards because later binds expect it.
    GLint unit = 1;
    for (const auto& [name, texture] : aMaterial.Textures()) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, _resources.Get(texture));
        glUniform1i(aPass.Location(name), unit++);
    }
    glActiveTexture(GL_TEXTURE0);
}

void FrameRenderer::DrawInstanced(const BatchKey& aKey, std::size_t aFirst, std::size_t aCount,
                                  FrameStats& aStats) {
    glBindVertexArray(aKey.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // The draw call has no argument for a first instance, so the start is built into the attribute
    // pointers: instance 3 begins at 3 × `sizeof(Instance)` bytes. They are therefore set again
    // for every draw.
    const std::size_t base = aFirst * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes four consecutive locations, one for each column.
        glEnableVertexAttribArray(ATTR_MODEL + column);
        glVertexAttribPointer(ATTR_MODEL + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
        glVertexAttribDivisor(ATTR_MODEL + column, 1);
    }
    glEnableVertexAttribArray(ATTR_TINT);
    glVertexAttribPointer(ATTR_TINT, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, tint)));
    glVertexAttribDivisor(ATTR_TINT, 1);
    const GpuMesh::Range& range = aKey.mesh->submeshes[static_cast<std::size_t>(aKey.submesh)];
    // The range counts in indices while GL wants a byte offset, so index 6 becomes byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.first) *
                                                          sizeof(std::uint32_t)),
                            static_cast<GLsizei>(aCount));
    // 36 indices drawn for 10 instances count as 120 triangles.
    aStats.triangles += range.count / 3 * static_cast<int>(aCount);
}

void FrameRenderer::DrawCamera(const Camera& aCamera, int aWidth, int aHeight, bool aClearColor,
                               const RenderSettings& aSettings, FrameStats& aStats) {
    const glm::mat4 view = aCamera.WorldToCameraMatrix();
    const glm::mat4 viewProjection = aCamera.ProjectionMatrix() * view;
    // Taken from the inverse view matrix, so it matches the picture even when the view was
    // replaced.
    const glm::vec3 eye = glm::vec3(glm::inverse(view)[3]);

    glViewport(0, 0, aWidth, aHeight);
    const glm::vec4 background = aCamera.BackgroundColor();
    glClearColor(background.r, background.g, background.b, background.a);
    // `glClear` respects the depth mask, so writing must be on or the old depth would stay.
    glDepthMask(GL_TRUE);
    // The sky paints every pixel the surfaces leave, so under a sky only depth is cleared.
    const bool sky = aClearColor && aCamera.sky.enabled;
    glClear(aClearColor && !sky ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    // Surfaces are drawn from both sides (track pieces are often open shells); the lit
    // shader turns the normal of back faces around. Front faces are those whose world
    // winding (b − a) × (c − a) points at the viewer, which the z flip of camera space
    // turns clockwise on screen.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);

    // The order matters: the upload needs the collected lists, and the draws below need both the
    // buffer and the light values.
    Collect(aCamera, aHeight, eye, view, viewProjection);
    UploadInstances();
    SetLights(aCamera, aSettings, eye, viewProjection);
    glUseProgram(_programs.unlit);
    // Set once for each camera, as `UseMaterial` does not touch it; the blob shadows depend on it
    // too.
    glUniformMatrix4fv(_u.unlitViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));

    // Nearer batches first, so the depth test spares hidden pixels the lit shader.
    _batchOrder.clear();
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        if (!_batches[i].instances.empty()) {
            // Positions are sorted instead of the batches themselves, because `_batchIndex` refers
            // to places in `_batches`.
            _batchOrder.push_back(i);
        }
    }
    std::sort(_batchOrder.begin(), _batchOrder.end(), [this](std::size_t aA, std::size_t aB) {
        return _batches[aA].nearest < _batches[aB].nearest;
    });
    for (const std::size_t index : _batchOrder) {
        const Batch& batch = _batches[index];
        if (UseMaterial(*batch.key.material, IsLit(batch.key.material->kind))) {
            DrawInstanced(batch.key, batch.firstInstance, batch.instances.size(), aStats);
        }
        aStats.objects += static_cast<int>(batch.instances.size());
        ++aStats.drawCalls;
    }
    // Comes after the solid surfaces, whose depth is already known, and before the blended ones,
    // which need the sky behind them.
    if (sky) {
        DrawSky(aCamera, viewProjection, eye, aWidth, aHeight, aSettings, aStats);
    }

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (!_shadows.empty()) {
        // Pulls the shadows slightly towards the viewer in depth, on top of their lift, so the
        // ground does not flicker through.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -1.0f);
        // One setup serves all shadows because they share a material.
        UseMaterial(*_shadowMaterial, false);
        for (const Single& shadow : _shadows) {
            DrawInstanced(shadow.key, shadow.instance, 1, aStats);
            ++aStats.drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    for (const Single& single : _transparent) {
        const Material& material = *single.key.material;
        // Chosen again for each surface, since additive and alpha-blended ones may alternate in
        // depth order.
        if (material.kind == ShaderKind::Additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        // The position was shifted by `UploadInstances`, so the tint must come from `_upload`, not
        // from `_singles`.
        if (material.Shader() &&
            UseNamedShader(material, _upload[single.instance].tint, viewProjection)) {
            DrawInstanced(single.key, single.instance, 1, aStats);
            ++aStats.drawCalls;
        } else if (material.kind == ShaderKind::Transparent || IsOpaque(material.kind)) {
            // The far side of a glass shell (or a faded solid) first, then its near side
            // over it.
            if (!UseMaterial(material, IsLit(material.kind))) {
                continue;
            }
            // Each pass draws one side, so such a surface costs two draw calls; culling goes off
            // again for the double-sided drawing elsewhere.
            glEnable(GL_CULL_FACE);
            for (const GLenum culled : {GL_FRONT, GL_BACK}) {
                glCullFace(culled);
                DrawInstanced(single.key, single.instance, 1, aStats);
                ++aStats.drawCalls;
            }
            glDisable(GL_CULL_FACE);
        } else if (UseMaterial(material, IsLit(material.kind))) {
            DrawInstanced(single.key, single.instance, 1, aStats);
            ++aStats.drawCalls;
        }
        ++aStats.objects;
    }
    // Relies on blending still being on and depth writes off; the lines after it restore both.
    DrawParticles(aCamera, view, aStats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    // Drop the batches nobody used this frame, so the lists track the scene.
    if (_batches.size() > 2 * _batchIndex.size() + 64 ||
        std::any_of(_batches.begin(), _batches.end(),
                    [](const Batch& aBatch) { return aBatch.instances.empty(); })) {
        // Erasing moves the later batches down, so the index is rebuilt from their new places. Old
        // entries would lead `Collect` to the wrong batch.
        std::erase_if(_batches, [](const Batch& aBatch) { return aBatch.instances.empty(); });
        _batchIndex.clear();
        for (std::size_t i = 0; i < _batches.size(); ++i) {
            _batchIndex.emplace(_batches[i].key, i);
        }
    }
}

void FrameRenderer::DrawParticles(const Camera& aCamera, const glm::mat4& aView,
                                  FrameStats& aStats) {
    // Additive particles first, then alpha-blended ones: two draws for all systems.
    for (const bool additive : {true, false}) {
        _particleData.clear();
        for (const ParticleSystem* system : LiveList<ParticleSystem>::All()) {
            if (!system->IsActiveAndEnabled() || !InMask(*system, aCamera.cullingMask)) {
                continue;
            }
            // A system without a material counts as additive, as does one with a solid kind, and
            // it is tinted with plain white.
            const bool systemAdditive = !system->material ||
                                        system->material->kind == ShaderKind::Additive ||
                                        IsOpaque(system->material->kind);
            if (systemAdditive != additive) {
                continue;
            }
            const glm::vec4 tint = system->material ? system->material->color : glm::vec4(1.0f);
            for (const Particle& particle : system->Particles()) {
                float fade = 1.0f;
                if (system->fadeOut) {
                    const float left = 1.0f - particle.age / particle.lifetime;
                    // Stays at 1 until the last `FADE_PART` of the lifetime, then falls to 0. At a
                    // fade of 0.5 a particle has half its alpha and three quarters of its size.
                    fade = std::clamp(left / ParticleSystem::FADE_PART, 0.0f, 1.0f);
                }
                const glm::vec4 color = particle.color * tint;
                const float values[FLOATS_PER_PARTICLE] = {particle.position.x,
                                                           particle.position.y,
                                                           particle.position.z,
                                                           particle.size * (0.5f + 0.5f * fade),
                                                           color.r,
                                                           color.g,
                                                           color.b,
                                                           color.a * fade};
                _particleData.insert(_particleData.end(), values, values + FLOATS_PER_PARTICLE);
            }
        }
        // Particle sources join only the alpha-blended draw, after the systems, and their size and
        // colour are used without fading.
        if (!additive) {
            for (const ParticleSource* source : LiveList<ParticleSource>::All()) {
                if (!source->DrawsFor(aCamera)) {
                    continue;
                }
                _sourceParticles.clear();
                source->AppendParticles(_sourceParticles);
                for (const Particle& particle : _sourceParticles) {
                    const float values[FLOATS_PER_PARTICLE] = {
                        particle.position.x, particle.position.y, particle.position.z,
                        particle.size,       particle.color.r,    particle.color.g,
                        particle.color.b,    particle.color.a};
                    _particleData.insert(_particleData.end(), values, values + FLOATS_PER_PARTICLE);
                }
            }
        }
        const auto count = static_cast<GLsizei>(_particleData.size() / FLOATS_PER_PARTICLE);
        // Skips the upload and the draw when this blend mode has no particles.
        if (count == 0) {
            continue;
        }
        glBindVertexArray(_particleVao);
        // The attribute pointers below take the buffer currently bound to `GL_ARRAY_BUFFER`, so
        // the upload has to come first and leave its buffer bound.
        _stream.Upload(GL_ARRAY_BUFFER, _particleData.data(), _particleData.size() * sizeof(float));
        const GLsizei stride = FLOATS_PER_PARTICLE * sizeof(float);
        glVertexAttribPointer(ATTR_CENTER_SIZE, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
        glVertexAttribPointer(ATTR_PARTICLE_COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(4 * sizeof(float)));
        glUseProgram(_programs.particles);
        glm::mat4 viewProjection = aCamera.ProjectionMatrix() * aView;
        glUniformMatrix4fv(_u.particleViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        // Camera axes in world space: the rows of the view rotation.
        const glm::vec3 right(aView[0][0], aView[1][0], aView[2][0]);
        const glm::vec3 up(aView[0][1], aView[1][1], aView[2][1]);
        glUniform3fv(_u.particleRight, 1, glm::value_ptr(right));
        glUniform3fv(_u.particleUp, 1, glm::value_ptr(up));
        // Both modes weight the colour by alpha; only the additive one keeps the full background
        // beneath it.
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
        aStats.particles += count;
        ++aStats.drawCalls;
    }
}

// The source must not be attached to the framebuffer being drawn to, as GL leaves reading and
// writing one texture at once undefined.
void FrameRenderer::Blit(GLuint aSource, const Material* aMaterial, int aWidth, int aHeight,
                         FrameStats& aStats) {
    // Without a material, or when its shader gives no pass, the plain copy program is used.
    GpuPass* pass = aMaterial != nullptr ? _resources.Get(aMaterial->Shader()) : nullptr;
    glViewport(0, 0, aWidth, aHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(pass != nullptr ? pass->program : _programs.copy);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, aSource);
    if (pass != nullptr) {
        glUniform1i(pass->Location("_MainTex"), 0);
        // Further textures start at unit 1, so the source stays bound on unit 0.
        SetParameters(*pass, *aMaterial);
    } else {
        glUniform1i(glGetUniformLocation(_programs.copy, "_MainTex"), 0);
    }
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    ++aStats.drawCalls;
}

}  // namespace Platform::Gl
