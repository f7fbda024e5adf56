#pragma once

#include "engine/text/Localization.h"
#include "engine/text/TextEffects.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

class ShapedText;

// A label. It wraps, and shrinks to fit its box; along an axis that was given no size it is as large as its text.
// It knows the tags <color=#ffe27a>, <size=60>, <size=120%> and <u>.
// Arabic that has been shaped already is in visual order and is shown as it is; all other text is in reading order.
class Text : public Graphic
{
public:
    // What a label shows. In a layout: the text itself, with \n for a line break, or "@term".
    struct Content
    {
        std::string m_Text;
        // Gives the text in the current language, for a label that follows it.
        std::function<std::string()> m_Translate;
    };

    Text();
    ~Text() override;

    const std::string& GetText() const { return m_Content.m_Text; }
    void SetText(std::string_view text);
    void SetNumber(int64_t number);
    // Shows a term, formatted with any arguments, and follows changes of language:
    // `m_Title->SetTerm(LanguageKey::level_1, level)`. An argument of the term's own enumeration is translated too.
    template <class Term, class... Args>
    void SetTerm(const Term& term, const Args&... arguments)
    {
        Follow([key = Kept(term), ... values = Kept(arguments)] {
            return Format(Translated(key), Argument<Term>(values)...);
        });
    }
    // Shows what `translate` gives, now and after every change of language.
    void Follow(std::function<std::string()> translate);
    // Off for what a player has typed, so that it cannot hold tags.
    void SetRichText(bool isRich);

    float FontSize() const { return m_Style.m_FontSize; }
    void SetFontSize(float size);
    void SetMinSize(float size) { m_Style.m_MinSize = size; }
    void SetAlignment(TextAlignment alignment) { m_Style.m_Alignment = alignment; }
    void SetWrap(bool wraps);

    const TextEffects& Effects() const { return m_Effects; }
    void SetOutline(float width, Color color);
    void SetOutlineColor(Color color) { m_Effects.m_OutlineColor = color; }
    void SetShadow(Vec2 offset, Color color);
    void SetGradient(std::optional<TextGradient> gradient) { m_Effects.m_Gradient = gradient; }

    // At the full font size: the width without wrapping, and the height when wrapped to the present width.
    Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }
    float PreferredWidth() const;
    float PreferredHeight() const;

    // Lines and character boxes in local units, up to date at once, also while the label is inactive.
    const TextLayout& Layout() const;
    // The text does not fit even at its least size, or no font has one of its characters.
    bool IsClipped() const;
    // The size of its smallest letters as drawn, after shrinking and tags, in canvas units.
    float DrawnSize() const;

    void Draw(Painter& painter) override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct Cache;
    struct LanguageWatcher;

    template <class T>
    static auto Kept(const T& value)
    {
        if constexpr (std::convertible_to<T, std::string_view>)
            return std::string(value);
        else
            return value;
    }
    template <class Term, class T>
    static auto Argument(const T& value)
    {
        if constexpr (NamedEnum<T> && std::same_as<T, Term>)
            return Translated(value);
        else
            return value;
    }
    static std::string Translated(std::string_view term) { return Localization::Translate(term); }
    // An enumeration of terms begins with a member that means no text.
    template <NamedEnum E>
    static std::string Translated(E term)
    {
        return term == E{} ? std::string() : Localization::Translate(EnumName(term));
    }

    void Show(std::string_view text);
    void Relocalise();
    void Reshape();
    const ShapedText& Shaped() const;
    const TextLayout& LayoutIn(const Rect& box) const;
    bool IsSizedByText(float Vec2::*axis) const;
    void FitNodeToText();

    Content m_Content;
    TextStyle m_Style;
    TextEffects m_Effects;
    bool m_IsRich = true;
    // The size that the label last gave its node. Any other size is a box that someone else has chosen.
    Vec2 m_OwnSize;
    std::unique_ptr<Cache> m_Cache;
};

bool ParseField(std::string_view text, Text::Content& content);
// "center", "left", "top-left" and so on.
bool ParseField(std::string_view text, TextAlignment& alignment);
// The top colour, then the bottom one.
bool ParseField(std::string_view text, TextGradient& gradient);
