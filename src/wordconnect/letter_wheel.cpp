/*
 * Lays the level's letters on a circle and turns one finger's drag over them into a word. Setup
 * takes letters from the pool, dresses them and has Scramble place them. During a drag, each
 * pointer position is tested against the letters' places, and a newly joined letter updates the
 * line and the listeners; lifting the finger reports the word and clears the selection. Selecting
 * blocks a shuffle, and a running shuffle blocks joining, so letters are not joined while they
 * travel.
 */
#include "wordconnect/letter_wheel.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/sound/sound_manager.h"
#include "wordconnect/helpers/ui_animation.h"
#include "wordconnect/helpers/utilities.h"
#include "wordconnect/ui_line.h"

namespace zirra::wordconnect {
namespace {

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void LetterWheel::Initialize() {
    Node& container = ObjectPool::CreatePoolContainer(node(), "pool_container");
    letterUIPool_ = std::make_unique<ObjectPool>(letterUIPrefab, 3, container, "letter");
    letterUIs_.clear();
    selectedLetterUIs_.clear();
}

void LetterWheel::Setup(const ActiveLevel& level) {
    // Covers a caller that has not initialised the wheel; the pool must exist before letters are
    // returned to it.
    if (!letterUIPool_) Initialize();
    const LevelData& data = *level.levelData;
    data.ParseLevelFile();
    const Color packColor = level.packInfo ? level.packInfo->color : colors::White;
    const std::string& letters = data.Letters();

    // A shuffle still running would carry the pooled letters back to the old level's places.
    for (const Ref<LetterUI>& letter : letterUIs_)
        if (letter) UIAnimation::DestroyAllAnimations(letter->node());
    // Left running, the old shuffle's end would clear the flag in the middle of a later shuffle.
    // Once it is stopped nothing else lowers the flag, and Scramble would refuse to place the new
    // letters.
    StopRoutine(shuffleEnd_);
    isAnimatingLetters_ = false;
    letterUIPool_->ReturnAllObjectsToPool();
    letterUIs_.clear();
    selectedLetterUIs_.clear();
    if (UILine* line = uiLine.get()) {
        line->SetColor(packColor);
        line->SetPoints({});
    }

    const ScaleInfo* row = nullptr;
    for (const ScaleInfo& info : scaleInfos)
        if (info.letterCount == int(letters.size())) {
            row = &info;
            break;
        }
    // With rows for 3, 4 and 5 letters, a level of 7 uses the row for 5, the last listed. With no
    // rows the wheel keeps its size and letters get scale 1.
    if (!row && !scaleInfos.empty()) row = &scaleInfos.back();
    // Must come before Scramble, which takes the circle's radius from this size.
    if (row) node().SetSize({row->rectTransformSize, row->rectTransformSize});

    for (char c : letters) {
        LetterUI* letter = letterUIPool_->GetObject<LetterUI>(node());
        if (!letter) continue;
        if (Text* text = letter->letterText.get()) {
            text->SetText(std::string(1, c));
            text->SetColor(normalTextColor);
        }
        // A pooled letter may still carry the last level's colour and a shown indicator.
        if (Image* indicator = letter->selectedIndicator.get()) {
            indicator->SetColor(packColor);
            indicator->node().SetActive(false);
        }
        letter->node().SetScale(row ? row->letterScale : 1.f);
        letterUIs_.emplace_back(*letter);
    }
    Scramble(false);
}

// A 400 x 300 wheel has radius 150; four letters get (0, 150), (-150, 0), (0, -150) and (150, 0).
std::vector<Vec2> LetterWheel::CirclePositions(int n) const {
    const Vec2 size = node().size();
    const float radius = std::min(size.x, size.y) * 0.5f;
    std::vector<Vec2> positions;
    for (int i = 0; i < n; ++i) {
        const Vec2 up = Utilities::Rotate({0, 1}, 360.f / float(n) * float(i));
        const float length = std::hypot(up.x, up.y);
        positions.push_back(length <= 1e-5f ? Vec2{0, 0} : up / length * radius);
    }
    return positions;
}

void LetterWheel::Scramble(bool animate) {
    if (state_ == State::Selecting || isAnimatingLetters_) return;
    const int n = int(letterUIs_.size());
    std::vector<Vec2> positions = CirclePositions(n);
    // A single letter has no other slot to move to. Five letters get 50 random swaps, some of
    // which may pick the same slot twice and change nothing.
    if (n > 1) {
        Random& random = world().random();
        for (int swap = 0; swap < 10 * n; ++swap)
            std::swap(positions[size_t(random.Range(0, n))], positions[size_t(random.Range(0, n))]);
        // The first letter always moves, so that a shuffle never looks like nothing happened.
        if (letterUIs_[0] && Distance(positions[0], letterUIs_[0]->node().anchoredPosition()) < 1)
            std::swap(positions[0], positions[size_t(random.Range(1, n))]);
    }
    for (int i = 0; i < n; ++i) {
        if (!letterUIs_[size_t(i)]) continue;
        Node& letter = letterUIs_[size_t(i)]->node();
        if (!animate) {
            letter.SetAnchoredPosition(positions[size_t(i)]);
            continue;
        }
        // Each letter moves by two tweens, one per axis, with equal duration and style so that it
        // travels in a straight line.
        for (auto* tween : {&UIAnimation::PositionX(letter, positions[size_t(i)].x, kShuffleDuration),
                            &UIAnimation::PositionY(letter, positions[size_t(i)].y, kShuffleDuration)}) {
            tween->style = UIAnimation::Style::EaseOut;
            tween->Play();
        }
    }
    if (animate && n > 0) {
        // Raised only when tweens were started; an immediate placement leaves the wheel ready for
        // input at once.
        isAnimatingLetters_ = true;
        shuffleEnd_ = StartRoutine(EndShuffle());
    }
}

Routine LetterWheel::EndShuffle() {
    // The same length as the tweens, so input returns as the letters arrive.
    co_await Seconds(kShuffleDuration);
    isAnimatingLetters_ = false;
}

// Follows the order of joining, not the order on the wheel.
std::string LetterWheel::GetSelectedWord() const {
    std::string word;
    for (const Ref<LetterUI>& letter : selectedLetterUIs_)
        if (letter && letter->letterText) word += letter->letterText->text();
    return word;
}

void LetterWheel::ClearSelectedLetters() {
    for (const Ref<LetterUI>& letter : selectedLetterUIs_) {
        if (!letter) continue;
        if (Text* text = letter->letterText.get()) text->SetColor(normalTextColor);
        if (Image* indicator = letter->selectedIndicator.get()) indicator->node().SetActive(false);
    }
    selectedLetterUIs_.clear();
    DrawLine(nullptr);
}

void LetterWheel::OnPointerDown(const PointerEvent& e) {
    // The first finger owns the drag until it lifts; -1 means no finger is down, and other fingers
    // are ignored meanwhile.
    if (pointer_ != -1) return;
    pointer_ = e.pointer;
    state_ = State::Selecting;
    // Joins a letter under the press without waiting for movement, so a plain tap on a letter
    // gives a one-letter word.
    UpdateDrag(e.position);
}

void LetterWheel::OnDrag(const PointerEvent& e) {
    if (e.pointer == pointer_) UpdateDrag(e.position);
}

void LetterWheel::OnPointerUp(const PointerEvent& e) {
    if (e.pointer != pointer_) return;
    pointer_ = -1;
    // Set before the word is reported, so that a listener may shuffle the wheel in response.
    state_ = State::Idle;
    const std::string word = GetSelectedWord();
    if (!word.empty()) OnWordSelected.Invoke(word);
    // Comes after the report, so listeners still find the joined letters selected.
    ClearSelectedLetters();
}

void LetterWheel::UpdateDrag(Vec2 screenPosition) {
    if (isAnimatingLetters_) return;
    // Brings the finger into the wheel's own space, where the letters' positions and the threshold
    // are measured.
    const Vec2 local = Utilities::ScreenToLocal(node(), screenPosition, nullptr);
    for (const Ref<LetterUI>& letter : letterUIs_) {
        if (!letter) continue;
        bool joined = false;
        // A letter joins at most once per drag, and moving back over it does not release it. Equal
        // characters stay separate, as the objects are compared and not their texts.
        for (const Ref<LetterUI>& selected : selectedLetterUIs_) joined = joined || selected.get() == letter.get();
        if (!joined && Distance(local, letter->node().anchoredPosition()) <= selectThreshold)
            AddSelectedLetter(*letter);
    }
    // Redrawn on every move, even when no letter joined, to keep the loose end at the finger.
    if (lineFollowsFinger) DrawLine(&local);
}

void LetterWheel::AddSelectedLetter(LetterUI& letter) {
    // Added first, so that both the line and the reported word include it.
    selectedLetterUIs_.emplace_back(letter);
    if (Text* text = letter.letterText.get()) text->SetColor(selectedTextColor);
    if (Image* indicator = letter.selectedIndicator.get()) indicator->node().SetActive(true);
    DrawLine(nullptr);
    OnSelectedLettersUpdated.Invoke(GetSelectedWord());
    if (SoundManager::Exists()) SoundManager::Instance()->Play("letter-selected");
}

void LetterWheel::DrawLine(const Vec2* finger) {
    UILine* line = uiLine.get();
    if (!line) return;
    std::vector<Vec2> points;
    for (const Ref<LetterUI>& letter : selectedLetterUIs_)
        if (letter) points.push_back(letter->node().anchoredPosition());
    // With the default threshold of 60, a finger 40 from the last letter adds no point, and the
    // line ends at that letter. With nothing joined there is no line at all.
    if (finger && !points.empty() && Distance(*finger, points.back()) > selectThreshold) points.push_back(*finger);
    line->SetPoints(points);
}

}  // namespace zirra::wordconnect
