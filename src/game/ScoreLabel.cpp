/*
 * Writes a score at once, or counts up to it while the label swells and shrinks back. The shown
 * number and the target are kept apart, so a count can be overtaken midway.
 */
#include "game/ScoreLabel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ScoreLabel);

void ScoreLabel::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_CountScale);
}

void ScoreLabel::Show(int score)
{
    m_CountAni.Kill();
    m_TargetScore = score;
    SetNumber(score);
    SetScale(1);
}

void ScoreLabel::CountTo(int targetScore, float seconds, Callback<void()> done)
{
    if (targetScore <= m_TargetScore)
        return;
    m_TargetScore = targetScore;

    // Starts from the number on display, not the old target: at 130 with a new target of 300,
    // halfway shows 130 + 85 = 215.
    const auto count = [this, from = m_ShownScore, gain = static_cast<float>(targetScore - m_ShownScore)](float share) {
        SetNumber(from + static_cast<int>(share * gain));
    };
    m_CountAni.Kill();
    m_CountAni = Animate()
                     .Append(ScaleTo(m_CountScale, seconds / 2).Ease(Ease::InQuad))
                     .Append(ScaleTo(1, seconds / 2).Ease(Ease::InBack))
                     .Insert(0, TweenValue(0.0f, 1.0f, seconds, count))
                     .Then([this] { SetNumber(m_TargetScore); })
                     .Then(std::move(done));
}

void ScoreLabel::SetNumber(int score)
{
    m_ShownScore = score;
    GetComponent<Text>()->SetNumber(score);
}
