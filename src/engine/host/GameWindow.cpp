/*
 * Opens an SDL window and drives the game from it. Run takes in events, runs a frame, draws it and
 * sleeps until the next is due. Mouse positions pass through ToScreen, which relies on the scale
 * and area that FitGameArea last worked out. While minimised the game is paused, and the loop
 * waits for events instead of running frames.
 */
#include "engine/host/GameWindow.h"

#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/StartError.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Pointer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

namespace
{
using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr std::string_view Source = "window";
constexpr Vec2Int MinSize{180, 320};
constexpr int FallbackHeight = 960;
constexpr float ShareOfDesktop = 0.9f;
// After a stall the game goes on from where it was, and does not jump.
constexpr float LongestFrameSeconds = 0.25f;

constexpr std::pair<SDL_Keycode, Key> EditingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};

void StartVideo()
{
    // The click that brings the window to the front also counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Left to itself, SDL would fall back on drawing where nobody can see it.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay)
        throw StartError("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    // At default priority, a driver named in the environment wins over this list.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartError(std::string("The display cannot be opened: ") + SDL_GetError());
}

Vec2Int SizeForDesktop()
{
    SDL_Rect desktop{};
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const int height = isKnown ? static_cast<int>(desktop.h * ShareOfDesktop) : FallbackHeight;
    return {static_cast<int>(height * World::ReferenceSize.x / World::ReferenceSize.y), height};
}

void SetIcon(SDL_Window* window)
{
    const std::optional<std::string> file = Resources::Locate("icon.png");
    // Without an icon that can be loaded, the window keeps its default one. SDL copies the
    // surface, so it can be freed at once.
    if (SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr)
    {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

// Called after each frame, so SDL is told only when the game's wish and the actual state differ.
void FollowKeyboardWish()
{
    if (Keyboard::IsWanted() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!Keyboard::IsWanted() && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

// Other keys are ignored here, as typed characters arrive through SDL_TEXTINPUT.
void PressKey(SDL_Keycode code)
{
    for (const auto& [known, key] : EditingKeys)
        if (code == known)
            Keyboard::Press(key);
}
} // namespace

GameWindow::GameWindow(std::optional<Vec2Int> size)
{
    StartVideo();
    const Vec2Int points = size ? *size : SizeForDesktop();
    m_Window =
        SDL_CreateWindow(Settings::Text("product_name").c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         points.x, points.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window)
        throw StartError(std::string("The window cannot be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_Window, MinSize.x, MinSize.y);
    SetIcon(m_Window);
    // Comes before FitGameArea, which asks the renderer for its output size.
    m_Renderer = std::make_unique<Renderer>(m_Window);
    FitGameArea();
}

GameWindow::~GameWindow()
{
    // Members are destroyed only after this body, so the renderer is dropped by hand while its
    // window still exists.
    m_Renderer.reset();
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::Run()
{
    const Application& application = Application::Instance();
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;

    while (!application.m_WantsToQuit)
    {
        SDL_Event event;
        // Minimised, this blocks until an event comes. Once an event restores the window or asks
        // to quit, it goes over to polling, which ends when the queue is empty.
        while (m_IsMinimised && !application.m_WantsToQuit ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))
            HandleEvent(event);

        const auto now = SteadyClock::now();
        RunFrame(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), LongestFrameSeconds));
        FollowKeyboardWish();
        Draw();

        // Divides, so the target rate must not be zero; 60 gives about 16.7 ms.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / application.m_TargetFrameRate;
        // Keeps to a steady schedule, but a late loop starts anew from now and does not rush to
        // catch up. With a 16 ms period, the last frame due at 100 and now at 150, it gives 150
        // and no sleep.
        nextFrame = std::max(nextFrame + period, now);
        std::this_thread::sleep_until(nextFrame);
    }
    // Tells the game of the pause and saves before leaving; nothing happens if it was already
    // minimised.
    SetMinimised(true);
}

void GameWindow::HandleEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT: Application::Instance().m_WantsToQuit = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_TEXTINPUT: Keyboard::Type(event.text.text); break;
    case SDL_KEYDOWN: PressKey(event.key.keysym.sym); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Pointer::Press(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Pointer::Release(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Moves count only while the left button is held, as a touch has no hover.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Pointer::Move(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL: Pointer::Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
    default: break;
    }
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: FitGameArea(); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Lifts the pause before the focus returns.
        SetMinimised(false);
        World::Instance().SetFocus(Source, true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button may be released over another window, which would leave the touch held.
        Pointer::Cancel();
        World::Instance().SetFocus(Source, false);
        break;
    default: break;
    }
}

void GameWindow::SetMinimised(bool isMinimised)
{
    // Several events can report one change, so a repeated state ends here.
    if (std::exchange(m_IsMinimised, isMinimised) == isMinimised)
        return;
    if (isMinimised)
        Suspend(Source);
    else
        World::Instance().SetPaused(Source, false);
}

void GameWindow::FitGameArea()
{
    Vec2Int points;
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    const Vec2Int pixels = m_Renderer->OutputSize();
    // 1920 pixels over 960 points give 2. The max avoids dividing by zero.
    m_PixelsPerPoint = static_cast<float>(pixels.y) / std::max(points.y, 1);
    m_Area = GameArea::Within(pixels);
    World::Instance().SetScreenSize(m_Area.m_Size);
}

Vec2 GameWindow::ToScreen(int x, int y) const
{
    // Half a point more aims at the middle: 10 at scale 2 becomes 21.
    return m_Area.ToScreen(Vec2{x + 0.5f, y + 0.5f} * m_PixelsPerPoint);
}

void GameWindow::Draw()
{
    // Calls the renderer only when the wish changes.
    if (const bool isWanted = Application::Instance().m_WaitsForVSync; std::exchange(m_HasVSync, isWanted) != isWanted)
        m_Renderer->SetVSync(isWanted);
    m_Renderer->Draw(m_Area.m_Position, m_Area.m_Size);
    m_Renderer->Present();
}
