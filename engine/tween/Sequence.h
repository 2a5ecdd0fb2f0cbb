#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

// A timeline of tweens and callbacks. Children are placed at start times; the sequence's own ease
// (Linear unless set) maps its time onto that timeline. A child first moves (and reads its start
// values) when the timeline reaches its start, so a child placed after another starts from where
// the first one left the property. Callbacks fire when the timeline passes their time going forward,
// once per cycle. Children belong to the sequence: control them through it.
class Sequence : public Tween {
public:
    using Ptr = std::shared_ptr<Sequence>;

    // Created playing, owned by the tween manager.
    static Ptr Create();

    // At the current end of the timeline.
    Ptr Append(const TweenPtr& tween);
    // At the start time of the child appended or inserted last.
    Ptr Join(const TweenPtr& tween);
    Ptr Insert(float atPosition, const TweenPtr& tween);
    Ptr AppendInterval(float seconds);
    // Shifts everything placed so far later by `seconds`.
    Ptr PrependInterval(float seconds);
    Ptr AppendCallback(TweenCallback callback);
    Ptr InsertCallback(float atPosition, TweenCallback callback);

    Sequence() : Tween(0.0f) {}

protected:
    void Apply(float easedT, int loopIndex) override;
    void OnLoopRestart() override;
    void OnFinished(bool completed) override;

private:
    struct Item {
        float start = 0.0f;
        TweenPtr tween;          // null for a callback
        TweenCallback callback;  // for callback items
    };
    Ptr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    void MoveTo(float position, bool forward);
    bool Accept(const TweenPtr& tween);
    void Place(float start, Item item);
    static float Span(const Tween& t);

    std::vector<Item> items_;  // sorted by start, stable
    float lastStart_ = 0.0f;
    float position_ = -1.0f;  // timeline position last written; below 0 before the first write
};
