/*
 * Plays child tweens and callbacks along one timeline and is itself a tween. The building calls
 * put items in through Place, which keeps items_ sorted by start and stretches the duration; once
 * the sequence has stepped they change nothing. In playback, Apply turns the eased fraction into a
 * timeline position and MoveTo takes each child to its own local time. position_ remembers how far
 * playback has come, which decides the direction and the callbacks that are due.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/tween/TweenManager.h"

Sequence::Ptr Sequence::Create() {
    auto s = std::make_shared<Sequence>();
    s->SetEase(Ease::Linear);
    return TweenManager::Add(s);
}

float Sequence::Span(const Tween& t) {
    // Endless children cannot be placed on a finite timeline: they play one cycle.
    const float cycles = t.loops() < 0 ? t.Duration(false) : t.Duration(true);
    return t.delay() + cycles;
}

bool Sequence::Accept(const TweenPtr& tween) {
    // Null and the sequence itself are refused silently; the other refusals log a warning.
    if (!tween || tween.get() == this) return false;
    if (tween->nested_ || tween->stepped_ || tween->started_ || !tween->IsActive()) {
        Debug::LogWarning("Sequence: only a fresh tween can be placed in a sequence");
        return false;
    }
    if (stepped_) {
        Debug::LogWarning("Sequence: a sequence cannot change once it has started playing");
        return false;
    }
    // Set only after every check has passed, so a refused tween is left as it was.
    tween->nested_ = true;
    if (tween->loops_ < 0) tween->loops_ = 1;
    return true;
}

void Sequence::Place(float start, Item item) {
    const float end = start + (item.tween ? Span(*item.tween) : 0.0f);
    // Items with equal starts keep the order they were added in.
    auto at = std::upper_bound(items_.begin(), items_.end(), start,
                               [](float s, const Item& i) { return s < i.start; });
    item.start = start;
    items_.insert(at, std::move(item));
    // Join starts at this position, whether the last item placed was a tween or a callback.
    lastStart_ = start;
    // An item inside the timeline does not lengthen it: 1 s inserted at 0.5 into a 2 s sequence
    // ends at 1.5, and the duration stays 2.
    SetDuration(std::max(duration_, end));
}

Sequence::Ptr Sequence::Append(const TweenPtr& tween) {
    // duration_ includes intervals: after a 1 s tween and a 0.5 s interval, the next one starts at
    // 1.5.
    if (Accept(tween)) Place(duration_, Item{0.0f, tween, {}});
    return Self();
}

Sequence::Ptr Sequence::Join(const TweenPtr& tween) {
    if (Accept(tween)) Place(lastStart_, Item{0.0f, tween, {}});
    return Self();
}

Sequence::Ptr Sequence::Insert(float atPosition, const TweenPtr& tween) {
    if (Accept(tween)) Place(std::max(0.0f, atPosition), Item{0.0f, tween, {}});
    return Self();
}

Sequence::Ptr Sequence::AppendInterval(float seconds) {
    if (!stepped_) SetDuration(duration_ + std::max(0.0f, seconds));
    return Self();
}

Sequence::Ptr Sequence::PrependInterval(float seconds) {
    if (stepped_) return Self();
    seconds = std::max(0.0f, seconds);
    // Every start moves by the same amount, so items_ stays sorted.
    for (Item& i : items_) i.start += seconds;
    lastStart_ += seconds;
    SetDuration(duration_ + seconds);
    return Self();
}

Sequence::Ptr Sequence::AppendCallback(TweenCallback callback) {
    if (!stepped_) Place(duration_, Item{0.0f, nullptr, std::move(callback)});
    return Self();
}

Sequence::Ptr Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (!stepped_) Place(std::max(0.0f, atPosition), Item{0.0f, nullptr, std::move(callback)});
    return Self();
}

void Sequence::Apply(float easedT, int /*loopIndex*/) {
    // An ease that overshoots, such as OutBack, is held at the ends of the timeline.
    const float target = std::clamp(easedT * duration_, 0.0f, duration_);
    // Going backwards takes one move without stops, as callbacks fire only forwards.
    if (target < position_) {
        MoveTo(target, false);
        return;
    }
    // A long step (or Complete) passes several ends and callbacks: stop at each in time order, so
    // that a callback at 0.5 s comes before the completion of a child ending at 1 s.
    std::vector<float> stops;
    for (const Item& item : items_) {
        const float at = item.tween ? item.start + Span(*item.tween) : item.start;
        // Both bounds are strict: position_ has been visited already, and target gets its own move
        // below.
        if (at > position_ && at < target) stops.push_back(at);
    }
    std::sort(stops.begin(), stops.end());
    for (float at : stops) MoveTo(at, true);
    MoveTo(target, true);
}

void Sequence::MoveTo(float p, bool forward) {
    const float previous = position_;
    position_ = p;
    auto visit = [&](Item& item) {
        if (!item.tween) {
            // Excluding previous and including p makes a callback that lies on a stop fire once,
            // not again in the move that follows.
            if (forward && item.start > previous && item.start <= p && item.callback) item.callback();
            return;
        }
        Tween& t = *item.tween;
        // Time within the child once its delay is over; negative before that.
        const float local = p - item.start - t.delay_;
        if (local < 0.0f && !t.started_) return;  // not reached yet: leave its property alone
        if (local < 0.0f && !forward) {
            // Playback went back past the child's start, so it returns to its starting values.
            t.GotoElapsed(0.0f);
            return;
        }
        const float span = t.Duration(true);
        if (t.finished_ && local < span) t.finished_ = t.completed_ = false;  // played backwards
        // Skips a child that has ended, so it is not finished again on each later move.
        if (t.finished_) return;
        // local already leaves out the delay, so it is marked as fully served.
        t.delayElapsed_ = t.delay_;
        t.GotoElapsed(local);
        if (local >= span) t.Finish(true);
    };
    if (forward) {
        for (Item& item : items_) visit(item);
    } else {
        // Reversed so that, of children driving the same property, the earliest writes last.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) visit(*it);
    }
}

void Sequence::OnLoopRestart() {
    // Rewind in reverse so the earliest child writes last and its start values win.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        // A child that never started has not touched its property, so there is nothing to rewind.
        if (!it->tween || !it->tween->started_) continue;
        it->tween->finished_ = it->tween->completed_ = false;
        it->tween->GotoElapsed(0.0f);
    }
    // Lies before time 0, so a callback at start 0 passes the item.start > previous test again in
    // the next loop.
    position_ = -1.0f;
}

void Sequence::OnFinished(bool completed) {
    if (completed) return;
    // A killed sequence releases whatever awaits its children.
    for (Item& item : items_)
        if (item.tween && !item.tween->finished_) item.tween->Finish(false);
}
