/*
 * Checks particle emitters and trails by the pixels they draw and by how many particles are alive.
 * The tests either run whole frames or pass an exact time to one component, so emission can be
 * compared at different frame lengths. The last test plays each known effect and then compares the
 * shared random stream with a copy taken beforehand.
 */
#include "engine/render/particles/Particles.h"
#include "engine/core/Random.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/render/particles/Trail.h"
#include "support/PictureTest.h"

namespace
{
class ParticlesTest : public PictureTest
{
protected:
    static Particles& Shot(const std::string& attributes = "")
    {
        return *Show("<Particles effect='probe/shot' " + attributes + "/>").GetComponentInChildren<Particles>();
    }
};
} // namespace

TEST_F(ParticlesTest, LocalParticlesFollowTheNodeAndCanvasOnesStayBehind)
{
    Particles& shot = Shot();
    RunSeconds(1);
    ExpectColors({{{200, -100}, Red}, {{0, 300}, White}, {{0, 0}, Black}});
    // Moving the node by 100 carries the red particle from x 200 to 300, while the white one stays
    // at x 0.
    shot.SetAnchoredX(100);
    ExpectColors({{{300, -100}, Red}, {{0, 300}, White}, {{100, 300}, Black}});
}

TEST_F(ParticlesTest, SpeedAndColourCanBeSetBeforeItPlays)
{
    Particles& shot = Shot("play='false'");
    RunSeconds(1);
    EXPECT_FALSE(shot.IsPlaying());

    shot.SetStartSpeed(400);
    shot.SetStartColor(Color::FromRgb(Green));
    shot.Play();
    RunSeconds(1);
    ExpectColors({{{400, -100}, Green}});
}

TEST_F(ParticlesTest, EmitsTheSameHoweverLongTheFramesAndRunsOut)
{
    for (const int steps : {1, 100})
    {
        Particles& shot = Shot();
        // One step of 1.75 s and a hundred of 0.0175 s must give the same count; the further 0.75
        // s outlasts the effect.
        for (int step = 0; step < steps; ++step)
            shot.Advance(1.75f / steps);
        EXPECT_EQ(shot.Count(), 1 + 7);
        shot.Advance(0.75f);
        EXPECT_FALSE(shot.IsPlaying());
    }

    Particles& stopped = Shot();
    RunFrames();
    // Stopping ends emission but keeps the particle already out; deactivating the node removes it
    // too.
    stopped.Stop();
    RunSeconds(1);
    EXPECT_EQ(stopped.Count(), 1);
    stopped.SetActive(false);
    EXPECT_EQ(stopped.Count(), 0);
}

TEST_F(ParticlesTest, ATrailFollowsItsNodeAndFades)
{
    Trail& trail = *Show("<Trail color='#FF0000' time='20' width='80'/>").GetComponentInChildren<Trail>();
    RunFrames();
    trail.MoveXTo(400, 0.1f);
    RunSeconds(0.1f);
    // A width of 80 reaches 40 to each side, so y 60 lies outside the trail.
    ExpectColors({{{200, 0}, Red}, {{200, 60}, Black}});
    RunSeconds(20);
    ExpectColors({{{200, 0}, Black}});
}

TEST_F(ParticlesTest, EveryEffectEmitsWithoutDrawingFromTheGamesRandomStream)
{
    RandomGenerator untouched = Random::Generator();
    for (const std::string& name : ParticleEffect::Names())
    {
        Particles& particles = Scene().AddChild(name).AddComponent<Particles>();
        particles.SetEffect(name);
        particles.Play();
        for (float time = 0; time < particles.Duration() && particles.Count() == 0; time += FrameSeconds)
        {
            // The node keeps moving, so emission that depends on distance travelled has something
            // to work with.
            particles.SetAnchoredX(time * 1000);
            particles.Advance(FrameSeconds);
        }
        EXPECT_GT(particles.Count(), 0) << name;
    }
    EXPECT_EQ(Random::Generator().Bits(), untouched.Bits());
}
