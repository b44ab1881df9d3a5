/*
 * Checks how the effect swaps a sprite's material while it is enabled, what it writes into that
 * material, and how the result looks. The first two tests read the sprite's material after
 * stepping the world and need no rendering; the last one draws the scene before and after the
 * effect and compares the two pictures with each other and with a stored one. The fixture keeps
 * the sprite's own material in own, so a test can tell it from the one the effect puts in place.
 */
#include "framework/filters/KorDesintegrationFX.h"

#include <gtest/gtest.h>

#include "FilterScene.h"
#include "GoldenImage.h"

namespace {

using FilterTest::FilterScene;
using FilterTest::HEIGHT;
using FilterTest::WIDTH;
using Korvel::Filters::KorDesintegrationFX;

/// A white sprite (a quad) filling the middle of the picture.
class KorDesintegrationFXTest : public FilterScene {
protected:
    void SetUp() override {
        FilterScene::SetUp();
        auto& object = world.Create("Sprite");
        // The camera stands at z = -6 and the balls at z = 0, so the quad at -2 is in front of
        // them.
        object.Transform().Position({0, 0, -2});
        object.Transform().LocalScale({2.5f, 4.0f, 1.0f});
        own = std::make_shared<Platform::Material>(Platform::ShaderKind::Unlit,
                                                   glm::vec4(1.0f, 0.9f, 0.6f, 1.0f));
        sprite = &object.AddComponent<Platform::MeshRenderer>(Platform::MeshBuilders::Quad(), own);
    }

    Platform::MeshRenderer* sprite = nullptr;
    Platform::MaterialPtr own;
};

TEST_F(KorDesintegrationFXTest,
       WhileEnabledTheSpriteDrawsThroughTheShaderWithTheEffectsParameters) {
    auto& effect = sprite->Object().AddComponent<KorDesintegrationFX>();
    effect.seed = 3.0f;
    world.Step(1);
    const Platform::MaterialPtr working = sprite->Material();
    ASSERT_NE(working, own);
    ASSERT_NE(working->Shader(), nullptr);
    EXPECT_EQ(working->Shader()->Name(), "Korvel/DesintegrationFX");
    EXPECT_EQ(working->color, own->color);               // made from the sprite's own material
    EXPECT_FLOAT_EQ(working->GetFloat("_Alpha"), 0.0f);  // 1 − alpha
    EXPECT_FLOAT_EQ(working->GetFloat("_Distortion"), 0.5f);
    EXPECT_EQ(working->GetVector("_ColorX"), glm::vec4(0, 1, 1, 1));
    EXPECT_FLOAT_EQ(working->GetFloat("_Size"), 3.0f);

    effect.activeChange = false;
    effect.Desintegration(0.8f);  // at once, even without the frame's update
    EXPECT_FLOAT_EQ(working->GetFloat("_Distortion"), 0.8f);

    effect.Enabled(false);
    EXPECT_EQ(sprite->Material(), own);
    // The effect worked on a separate material, so the sprite's own one comes back without the
    // effect's parameters.
    EXPECT_FALSE(own->HasProperty("_Distortion"));
}

TEST_F(KorDesintegrationFXTest, AForcedMaterialTakesTheShaderAndGivesWayWhenCleared) {
    auto& effect = sprite->Object().AddComponent<KorDesintegrationFX>();
    world.Step(1);
    const Platform::MaterialPtr working = sprite->Material();
    auto forced = std::make_shared<Platform::Material>(Platform::ShaderKind::Unlit);
    effect.forceMaterial = forced;
    world.Step(1);
    EXPECT_EQ(sprite->Material(), forced);
    EXPECT_EQ(forced->Shader(), working->Shader());
    EXPECT_FLOAT_EQ(forced->GetFloat("_Distortion"), 0.5f);
    effect.forceMaterial = nullptr;
    world.Step(1);
    // The same working material as before comes back, not a newly made one.
    EXPECT_EQ(sprite->Material(), working);
}

TEST_F(KorDesintegrationFXTest, TheSpriteCrumblesAsTheKeptPictureShows) {
    FILTER_RENDER_OR_SKIP(whole);
    auto& effect = sprite->Object().AddComponent<KorDesintegrationFX>();
    effect.Desintegration(0.45f);
    world.Step(2);
    FILTER_RENDER_OR_SKIP(crumbled);
    // Part of the sprite is gone (the background shows), part stays.
    int gone = 0;
    int kept = 0;
    // The window is 16 × 20 = 320 pixels around the centre, so gone and kept each need more than
    // an eighth of it; a pixel that matches neither picture counts for neither.
    for (int y = HEIGHT / 2 - 10; y < HEIGHT / 2 + 10; ++y) {
        for (int x = WIDTH / 2 - 8; x < WIDTH / 2 + 8; ++x) {
            const glm::vec4 now = crumbled.ColorAt(x, y);
            gone += glm::length(now - BACKGROUND) < 0.05f ? 1 : 0;
            kept += glm::length(now - whole.ColorAt(x, y)) < 0.05f ? 1 : 0;
        }
    }
    EXPECT_GT(gone, 40);
    EXPECT_GT(kept, 40);
    FilterTest::ExpectKeptPicture(crumbled, "DesintegrationFX");
}

}  // namespace
