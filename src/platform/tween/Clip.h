#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/display/Node.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Prop.h"

namespace kordane {

/// A keyframed animation with labels and frame scripts. Frames count from 1; it waits there until told to play, and
/// stops on its last.
///
///     track(add<Image>(moon), 1, 120).key(Prop::Y, {{1, 400}, {96, 120, Ease::QuadOut}});
///     script(120, [this] { stop(); });
class Clip : public Node {
public:
    static constexpr EventType<> COMPLETE{"complete"};
    static constexpr double FRAME_RATE = 24;

    /// A value at a frame, reached from the key before it along `ease`.
    struct Key {
        int frame;
        double value;
        Ease ease = Ease::Linear;
    };

    class Track {
    public:
        Track(Ref<Node> node, int first, int last) : _node(std::move(node)), _first(first), _last(last) {}

        /// Keys are given in frame order.
        Track& key(Prop prop, const std::vector<Key>& keys);
        void show(double frame) const;

    private:
        Ref<Node> _node;
        int _first;
        int _last;
        std::vector<std::pair<NodeField, std::vector<Key>>> _curves;
    };

    explicit Clip(int frameCount) : _frameCount(frameCount) {}

    /// Animates a node somewhere inside the clip; it is visible from frame `first` to frame `last`.
    Track& track(Ref<Node> node, int first = 1, int last = std::numeric_limits<int>::max());
    void label(const std::string& labelName, int frame) { _labels[labelName] = frame; }
    /// Runs whenever the clip enters that frame.
    void script(int frame, std::function<void()> run) { _scripts.emplace(frame, std::move(run)); }

    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// An unknown label changes nothing.
    void gotoAndStop(const std::string& labelName);

    int currentFrame() const { return _frame; }
    bool isPlaying() const { return _playing.active(); }

protected:
    void arrange() override;
    void onDispose() override;

private:
    void advance(Seconds passed);
    void enter(int frame);

    int _frameCount;
    int _frame = 1;
    double _towardsNext = 0;
    std::deque<Track> _tracks;
    std::map<std::string, int> _labels;
    std::multimap<int, std::function<void()>> _scripts;
    Handle _playing;
};

} // namespace kordane
