/*
 * Keeps GPU copies of meshes, textures and shader programs in maps keyed by the CPU object's
 * address, each entry holding a weak pointer to its owner. The `Get` methods look an object up,
 * drop an entry whose owner has died, build a new one if needed and hand back the cached result.
 * Meshes and textures also carry a version, and a mismatch uploads them again into the same entry.
 * `Collect` drops entries of dead objects and `Release` drops the rest. Building and deleting need
 * the GL context to be current.
 */
#include "platform/render/GlResources.h"

#include <algorithm>

#include "platform/base/Diagnostics.h"
#include "platform/render/GlPrograms.h"

namespace Platform::Gl {

namespace {

// The layout is fixed in three places that must agree: this count, the order of `values` in
// `Upload`, and the offsets given to `attribute`.
constexpr int FLOATS_PER_VERTEX = 12;  // position 3, normal 3, uv 2, colour 4

// Tells whether a found entry belongs to the object now at `aKey`. An address can be reused after
// its object dies, so a matching key proves nothing; the old owner's weak pointer no longer locks,
// and the entry counts as stale.
template <class Map>
bool IsCurrent(const Map& aMap, typename Map::const_iterator aFound, const void* aKey) {
    if (aFound == aMap.end()) {
        return false;
    }
    const auto owner = aFound->second.owner.lock();
    return owner && owner.get() == aKey;
}

}  // namespace

// Asks GL once per name and remembers the answer, including the -1 GL gives for a name that is not
// an active uniform, so absent names are not looked up again either.
GLint GpuPass::Location(const std::string& aName) {
    const auto found = locations.find(aName);
    if (found != locations.end()) {
        return found->second;
    }
    const GLint location = glGetUniformLocation(program, aName.c_str());
    locations.emplace(aName, location);
    return location;
}

// GL ignores the name 0, so an entry that was never filled can be freed too. The reset also
// empties `submeshes` and zeroes `radius`, which `Upload` relies on because it appends to the one
// and takes a maximum into the other.
void Resources::Free(MeshEntry& aEntry) {
    glDeleteVertexArrays(1, &aEntry.gpu.vao);
    glDeleteBuffers(1, &aEntry.gpu.vertices);
    glDeleteBuffers(1, &aEntry.gpu.indices);
    aEntry.gpu = {};
}

void Resources::Upload(const Mesh& aMesh, MeshEntry& aEntry) {
    Free(aEntry);
    // Recorded before the validity check, so a broken mesh is reported once per version rather
    // than at each `Get`.
    aEntry.version = aMesh.Version();
    aEntry.valid = aMesh.IsValid();
    if (!aEntry.valid) {
        Diagnostics::Error("Mesh '" + aMesh.name +
                           "' is not drawn: an index is out of range or a vertex list is short.");
        return;
    }
    std::vector<float> vertices(aMesh.positions.size() * FLOATS_PER_VERTEX);
    for (std::size_t i = 0; i < aMesh.positions.size(); ++i) {
        float* v = &vertices[i * FLOATS_PER_VERTEX];
        // An empty list gets a default: normal straight up, uv zero, colour white. A list that is
        // not empty is read at each position's index, so it must be at least as long as
        // `positions`.
        const glm::vec3 n = aMesh.normals.empty() ? glm::vec3(0, 1, 0) : aMesh.normals[i];
        const glm::vec2 uv = aMesh.uvs.empty() ? glm::vec2(0.0f) : aMesh.uvs[i];
        const glm::vec4 c = aMesh.colors.empty() ? glm::vec4(1.0f) : aMesh.colors[i];
        const float values[FLOATS_PER_VERTEX] = {aMesh.positions[i].x,
                                                 aMesh.positions[i].y,
                                                 aMesh.positions[i].z,
                                                 n.x,
                                                 n.y,
                                                 n.z,
                                                 uv.x,
                                                 uv.y,
                                                 c.r,
                                                 c.g,
                                                 c.b,
                                                 c.a};
        std::copy(values, values + FLOATS_PER_VERTEX, v);
    }
    std::vector<std::uint32_t> indices;
    for (const auto& submesh : aMesh.submeshes) {
        // Whole triangles only: the integer division drops one or two trailing indices. Sub-meshes
        // of 8 and 9 indices become the ranges {0, 6} and {6, 9}.
        aEntry.gpu.submeshes.push_back(
            {static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(submesh.size() / 3 * 3)});
        indices.insert(indices.end(), submesh.begin(), submesh.begin() + submesh.size() / 3 * 3);
    }
    GpuMesh& gpu = aEntry.gpu;
    const Bounds bounds = aMesh.GetBounds();
    gpu.center = bounds.Center();
    // The farthest vertex from the centre of the bounds sets the radius; a mesh without positions
    // keeps 0.
    for (const glm::vec3& position : aMesh.positions) {
        gpu.radius = std::max(gpu.radius, glm::distance(position, gpu.center));
    }
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indices);
    // The vertex array records the index buffer binding, so this has to happen while `gpu.vao` is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
    // Offsets are in floats, so colour at 8 starts at byte 32 of a 48-byte vertex.
    // `glVertexAttribPointer` captures the buffer bound to `GL_ARRAY_BUFFER` at the call, so the
    // vertex buffer must still be bound here.
    auto attribute = [&](GLuint aLocation, GLint aSize, int aOffset) {
        glEnableVertexAttribArray(aLocation);
        glVertexAttribPointer(
            aLocation, aSize, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(aOffset) * sizeof(float)));
    };
    attribute(ATTR_POSITION, 3, 0);
    attribute(ATTR_NORMAL, 3, 3);
    attribute(ATTR_UV, 2, 6);
    attribute(ATTR_COLOR, 4, 8);
    // Unbound so that a later index buffer binding does not change this mesh's vertex array.
    glBindVertexArray(0);
}

// The pointer refers into the map, whose elements stay put when it grows; it holds until the entry
// is erased. A version change refills the same `GpuMesh` in place.
const GpuMesh* Resources::Get(const MeshPtr& aMesh) {
    if (!aMesh) {
        return nullptr;
    }
    auto found = _meshes.find(aMesh.get());
    if (!IsCurrent(_meshes, found, aMesh.get())) {
        if (found != _meshes.end()) {
            Free(found->second);
            _meshes.erase(found);
        }
        found = _meshes.emplace(aMesh.get(), MeshEntry{}).first;
        found->second.owner = aMesh;
        Upload(*aMesh, found->second);
    } else if (found->second.version != aMesh->Version()) {
        Upload(*aMesh, found->second);
    }
    return found->second.valid ? &found->second.gpu : nullptr;
}

// Returns 0 for a null texture or one without an area. The texture is left bound on the active
// unit after an upload but not after a cache hit, so callers must bind it themselves.
GLuint Resources::Get(const TexturePtr& aTexture) {
    if (!aTexture || aTexture->Width() <= 0 || aTexture->Height() <= 0) {
        return 0;
    }
    auto found = _textures.find(aTexture.get());
    if (!IsCurrent(_textures, found, aTexture.get())) {
        if (found != _textures.end()) {
            glDeleteTextures(1, &found->second.texture);
            _textures.erase(found);
        }
        found = _textures.emplace(aTexture.get(), TextureEntry{}).first;
        found->second.owner = aTexture;
    }
    TextureEntry& entry = found->second;
    // The test for 0 forces the first upload even if the texture's version equals the entry's
    // initial 0. Later uploads keep the same GL name.
    if (entry.texture == 0 || entry.version != aTexture->Version()) {
        if (entry.texture == 0) {
            glGenTextures(1, &entry.texture);
        }
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, aTexture->Width(), aTexture->Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, aTexture->Pixels().data());
        // Replacing level 0 leaves the smaller levels out of date, and the minifying filter below
        // samples them.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        entry.version = aTexture->Version();
    }
    return entry.texture;
}

GpuPass* Resources::Get(const ShaderPtr& aShader) {
    return GetProgram(_passes, aShader, FullScreenVertexSource());
}

GpuPass* Resources::GetSurface(const ShaderPtr& aShader) {
    return GetProgram(_surfaces, aShader, SurfaceVertexSource());
}

// Links one program per shader object and compares no version. The key does not include `aVertex`,
// so each vertex source needs a map of its own; sharing one would return a program linked with the
// wrong vertex shader.
GpuPass* Resources::GetProgram(PassMap& aPrograms, const ShaderPtr& aShader,
                               const std::string& aVertex) {
    if (!aShader) {
        return nullptr;
    }
    auto found = aPrograms.find(aShader.get());
    if (!IsCurrent(aPrograms, found, aShader.get())) {
        if (found != aPrograms.end()) {
            glDeleteProgram(found->second.gpu.program);
            aPrograms.erase(found);
        }
        found = aPrograms.emplace(aShader.get(), PassEntry{}).first;
        PassEntry& entry = found->second;
        entry.owner = aShader;
        const Result<GLuint> program =
            LinkProgram(aVertex, CompletePassSource(aShader->FragmentSource()));
        // A failed entry stays in the map with program 0, so the source is not compiled and
        // reported again while its shader lives.
        entry.valid = program.Ok();
        if (entry.valid) {
            entry.gpu.program = *program;
        } else {
            Diagnostics::Error("Shader '" + aShader->Name() + "': " + program.Error());
        }
    }
    return found->second.valid ? &found->second.gpu : nullptr;
}

// `erase` returns the next iterator, so the loops advance by hand only when an entry stays.
// Pointers obtained earlier for a destroyed object are invalid afterwards.
void Resources::Collect() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner.expired()) {
            Free(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    for (PassMap* programs : {&_passes, &_surfaces}) {
        for (auto it = programs->begin(); it != programs->end();) {
            if (it->second.owner.expired()) {
                glDeleteProgram(it->second.gpu.program);
                it = programs->erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Clearing the maps makes a second call harmless, such as the destructor's after an explicit
// release.
void Resources::Release() {
    for (auto& [key, entry] : _meshes) {
        Free(entry);
    }
    for (auto& [key, entry] : _textures) {
        glDeleteTextures(1, &entry.texture);
    }
    for (PassMap* programs : {&_passes, &_surfaces}) {
        for (auto& [key, entry] : *programs) {
            glDeleteProgram(entry.gpu.program);
        }
        programs->clear();
    }
    _meshes.clear();
    _textures.clear();
}

}  // namespace Platform::Gl
