/*
 * Shows small trees of nodes and compares the colours of single points of the picture with what
 * the drawing rules call for. Points are canvas units from the centre, with y upwards, and what
 * nothing covers is black. Several tests then change the tree and probe again, to see that the
 * picture follows.
 */
#include "engine/core/Global.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/QuadEffect.h"
#include "support/PictureTest.h"

using CanvasTest = PictureTest;

TEST_F(CanvasTest, SortingComesBeforeTheOrderOfTheTree)
{
    // The red image comes first in the tree, yet its layer lifts it over the green one. Blue spans
    // 50 to 150 and covers green by tree order alone. The inactive image would otherwise show at
    // (0, 150).
    Node& root = Show(R"(<Image name="Lifted" color="#FF0000" size="100" layer="UI"/>
                         <Image color="#00FF00" size="200"/>
                         <Image color="#0000FF" size="100" pos="100 0"/>
                         <Image size="400" active="false"/>)");
    ExpectColors({{{0, 0}, Red}, {{-80, 0}, Green}, {{80, 0}, Blue}, {{0, 150}, Black}});

    root.Find("Lifted")->ClearSorting();
    ExpectColors({{{0, 0}, Green}});
}

TEST_F(CanvasTest, QuadsShareBatchesWithoutChangingWhatLiesOnTop)
{
    // The five frames stand at -400 to 400 with gaps of 40, so they can share a batch although
    // their centres lie between them in the tree. The last frame spans -160 to 0 and hides the
    // left half of the middle centre.
    Show(R"xml(<Repeat count="5">
                 <Image sprite="probe/frame" size="160" pos="$(i * 200 - 400) 0"><Image color="#0000FF" size="40"/></Image>
               </Repeat>
               <Image sprite="probe/frame" size="160" pos="-80 0"/>)xml");
    ExpectColors({{{200, 0}, Blue}, {{10, 0}, Blue}, {{-10, 0}, Red}});
    // The ground, the frames, their centres, and the frame that covers one of those.
    EXPECT_EQ(Renderer::Current()->Stats().m_DrawCalls, 4);
}

TEST_F(CanvasTest, GroupsFadeAndAdditiveImagesBrighten)
{
    // Alphas multiply: 0.5 * 0.5 leaves a quarter of white, 0x40. The additive green brings 0x80
    // and leaves the red at 0xFF, where plain blending would halve it.
    Show(R"(<Node alpha="0.5"><Image size="100" alpha="0.5"/></Node>
            <Image color="#FF0000" size="100" pos="200 0"><Image color="#00FF0080" size="50" blend="Add"/></Image>)");
    ExpectColors({{{0, 0}, 0x404040}, {{200, 0}, 0xFF8000}});
}

TEST_F(CanvasTest, MasksClipAllButWhatHasItsOwnSorting)
{
    // The left padding of 100 leaves x from -100 to 200. The inner mask spans 100 to 300, and only
    // the overlap shows green: (150, 0) is inside both, (210, 0) just inside the inner one.
    Show(R"(<Mask size="400" padding="100 0 0 0">
              <Image color="#FF0000" size="2000" rotation="30"/>
              <Mask size="200" pos="200 0"><Image color="#00FF00" size="2000"/></Mask>
              <Image color="#0000FF" size="100" pos="0 500" layer="UI"/>
            </Mask>)");
    ExpectColors({{{-97, 197}, Red},
                  {{-103, 0}, Black},
                  {{0, 203}, Black},
                  {{150, 0}, Green},
                  {{150, 110}, Red},
                  {{210, 0}, Black},
                  {{0, 500}, Blue}});
}

TEST_F(CanvasTest, AHoleFollowsItsTargetForTheEyeAndThePointer)
{
    Node& root = Show(R"(<Image fill="0"/>
                         <Node name="Cell" size="100" scale="2"/>
                         <HoleMask name="Dimmer" fill="0" color="#FF0000" target="Cell" radius="80" softness="8"/>)");
    const HoleMask& dimmer = *root.Find("Dimmer")->GetComponent<HoleMask>();
    root.Find("Cell")->SetAnchoredPosition({200, 300});

    // The scaled cell is 200 wide, so its right edge is at 300. The point (295, 395) lies in its
    // square but outside the corner rounded by 80.
    const std::vector<Probe> probes = {{{200, 300}, White}, {{295, 300}, White}, {{315, 300}, Red},
                                       {{295, 395}, Red},   {{0, 0}, Red},       {{-539, -959}, Red}};
    ExpectColors(probes);
    for (const auto& [point, rgb] : probes)
        EXPECT_EQ(dimmer.Covers(point), rgb == Red) << point.x << " " << point.y;

    // Without an active target the hole closes.
    root.Find("Cell")->SetActive(false);
    ExpectColors({{{200, 300}, Red}});
}

TEST_F(CanvasTest, AnEffectRewritesItsOwnGraphicWhileEnabled)
{
    struct Redden : QuadEffect
    {
        void Rewrite(const Quad& quad, std::vector<Quad>& out) const override
        {
            // What is pushed here takes the place of the quad. Corners 0 and 2 are opposite, so
            // the new one covers the same area.
            out.push_back(MakeQuad({quad[0].m_Position, quad[2].m_Position}, Color::FromRgb(Red)));
        }
    };
    Node& root = Show(R"(<Image name="Outer" size="200"><Image size="50"/></Image>)");
    Redden& effect = root.Find("Outer")->AddComponent<Redden>();
    ExpectColors({{{80, 0}, Red}, {{0, 0}, White}});

    effect.SetEnabled(false);
    ExpectColors({{{80, 0}, White}});
}

TEST_F(CanvasTest, OnlySpritesInSightAreLoadedAndTheyComeBackAfterARelease)
{
    Node& root = Show(R"(<Image name="Frame" sprite="probe/frame" pos="2000 0"/>)");
    Screenshot::Take();
    EXPECT_EQ(Global<Atlas>().TextureBytes(), 0u);

    root.Find("Frame")->SetAnchoredX(0);
    const Screenshot before = Screenshot::Take();
    // The frame is still in the scene, but its texture goes all the same and the next picture has
    // to load it again.
    Atlas::ReleaseUnused();
    EXPECT_EQ(Global<Atlas>().TextureBytes(), 0u);
    EXPECT_TRUE(Screenshot::Take() == before);
    ExpectColors({{{0, 0}, Green}});
}
