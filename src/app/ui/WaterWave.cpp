/*
 * Restarts an endless tween each time it is enabled: the image grows through the cycle while its
 * alpha rises and then falls.
 */
#include "app/ui/WaterWave.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(WaterWave);

namespace
{
constexpr float Shade = 0.8f;
} // namespace

void WaterWave::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_WaveColor, m_CycleTime, m_Ratio, m_StartScale, m_EndScale);
}

void WaterWave::OnEnable()
{
    KillTween();
    Image& image = GetOrAddComponent<Image>();
    image.SetColor(m_WaveColor * Color{Shade, Shade, Shade, 0});
    SetScale(m_StartScale);

    // With the default 1.4 s and 0.25 it fades in for 0.35 s and out for 1.05 s, so the fades fill
    // the cycle exactly.
    const float fadeInSeconds = m_CycleTime * m_Ratio;
    m_WaveSeq = Animate()
                    .Append(ScaleTo(m_EndScale, m_CycleTime).Ease(Ease::OutSine))
                    .Insert(0, image.FadeTo(m_WaveColor.a, fadeInSeconds))
                    .Insert(fadeInSeconds, image.FadeTo(0, m_CycleTime - fadeInSeconds))
                    .Loops(Tween::Forever);
}
