/*
 * Builds a hidden text band on its own canvas and shows it while the save writer has a problem to
 * report. Create makes the object and keeps it across scene loads, OnCreate builds the canvas,
 * band and label, and OnUpdate polls the writer's version number to learn when to fetch the
 * problem. The band and text pointers are set in OnCreate, so OnUpdate and ShownText rely on it
 * having run.
 */
#include "Framework/Hud/SaveNotice/SaveProblemNoticeBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/SaveWriter.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

#include <cctype>

namespace Game {
namespace {

// In front of the HUD, its menus and pop-ups.
constexpr int kSortingOrder = 1000;
// Canvas units of the room's 1920-wide reference: right of the settings button (which ends at 165
// and opens downwards) and left of the room title (from 1130), above the inventory bar.
constexpr float kBandLeft = 230;
// 230 + 880 = 1110, which stops 20 units short of the title.
constexpr float kBandWidth = 880;
constexpr float kBandHeight = 130;
constexpr float kMargin = 24;

}  // namespace

SaveProblemNoticeBehaviour& SaveProblemNoticeBehaviour::Create() {
    auto& object = Engine::World::Current().CreateObject(ObjectName);
    auto& notice = object.AddComponent<SaveProblemNoticeBehaviour>();
    Engine::World::Current().KeepAcrossLoads(object);
    return notice;
}

std::string SaveProblemNoticeBehaviour::Message(const Engine::SaveProblem& problem) {
    std::string reason = problem.reason.empty() ? std::string("unknown error") : problem.reason;
    // The reason is never empty here, so its first character exists. The cast is needed because
    // tolower is undefined for negative char values. A reason of "Disk full" gives a message that
    // starts "Your progress cannot be saved: disk full."
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return "Your progress cannot be saved: " + reason + ". The game tries again at the next save.";
}

bool SaveProblemNoticeBehaviour::Showing() const { return band && band->ActiveSelf(); }

const std::string& SaveProblemNoticeBehaviour::ShownText() const { return text->GetText(); }

void SaveProblemNoticeBehaviour::OnCreate() {
    auto& canvas = GetGameObject().AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    GetGameObject().AddComponent<Engine::CanvasScaler>().SetReferenceResolution({1920, 1080});

    auto& world = Engine::World::Current();
    band = &world.CreateObject("Band", &GetGameObject());
    auto& bandRect = band->AddComponent<Engine::RectTransform>();
    bandRect.SetAnchors({0, 1}, {0, 1});
    bandRect.SetPivot({0, 1});
    bandRect.SetAnchoredPosition({kBandLeft, -kMargin});
    bandRect.SetSizeDelta({kBandWidth, kBandHeight});
    auto& background = band->AddComponent<Engine::Image>();
    background.SetColor({0.45f, 0.08f, 0.08f, 0.92f});
    background.SetRaycastTarget(false);

    auto& label = world.CreateObject("Text", band);
    auto& labelRect = label.AddComponent<Engine::RectTransform>();
    labelRect.SetAnchors({0, 0}, {1, 1});
    // Relative to the stretched anchors: the label is 880 - 48 = 832 wide and 130 - 24 = 106 high.
    labelRect.SetSizeDelta({-2 * kMargin, -kMargin});
    text = &label.AddComponent<Engine::Text>();
    text->SetFontSize(32);
    text->SetAlignment(Engine::TextAlignment::MiddleCenter);
    text->SetColor(Engine::Color::White());
    band->SetActive(false);
}

void SaveProblemNoticeBehaviour::OnUpdate() {
    Engine::SaveWriter* writer = Engine::SaveWriter::Existing();
    // An atomic read a frame; the problem itself is fetched only when it changed.
    if (!writer || writer->ProblemVersion() == shownVersion) return;
    // Stored before the problem is read, so a change in between still shows as a new version next
    // frame.
    shownVersion = writer->ProblemVersion();
    const auto problem = writer->Problem();
    if (problem) text->SetText(Message(*problem));
    band->SetActive(problem.has_value());
}

}  // namespace Game
