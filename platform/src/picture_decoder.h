#pragma once
// Pictures decoded one after another on a thread of their own, so that a scene is built while its
// pictures decode. One long-lived thread, not one a picture: each thread would take memory of
// its own from the allocator, and keep it.

#include "frame_share.h"

#include <platform/texture.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>

struct SDL_Thread;

namespace platform {

class PictureDecoder {
public:
    // Ahead: on the decoder's thread as soon as asked for; else when the pixels are first asked for.
    // `readShown`: each picture's shown box and cells are found too.
    explicit PictureDecoder(bool ahead = true, bool readShown = false);
    ~PictureDecoder();  // drops the pictures not begun and waits for the one in hand
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // `pixels` (width times height) tells decodeAhead how long the picture will take.
    std::shared_future<DecodedPixels> decode(std::string file, long pixels);
    // The source's pixels mirrored left to right; the source must come from this decoder.
    std::shared_future<DecodedPixels> mirror(std::shared_future<DecodedPixels> source, long pixels);
    // Without a thread (the browser has none): decodes the pictures queued, oldest first, within
    // the frame's share, so that a scene built at the start of a fade has its pictures by the time
    // it shows. A picture drawn before its turn decodes as it is drawn.
    void decodeAhead(FrameShare& share);

private:
    struct Spread {
        std::shared_future<DecodedPixels> job;
        long pixels;
    };
    std::shared_future<DecodedPixels> queue(std::function<DecodedPixels()> job, long pixels);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<DecodedPixels()>> jobs_;
    std::deque<Spread> spread_;  // decodes left to decodeAhead, without a thread
    Pace spreadPace_;            // of the decodes run by decodeAhead, per pixel
    bool closing_ = false;
    bool ahead_;  // decode as soon as asked, on this thread if there is no other
    bool readShown_;
    SDL_Thread* thread_ = nullptr;
};

struct PictureSize {
    int width, height;
};

// The size in a PNG file's header, read without decoding it; none if it has no such header.
std::optional<PictureSize> pngSize(const std::string& file);

}  // namespace platform
