/*
 * Plays the part of an ad network using only the scheduler. A load waits 1500 ms and then reports
 * "loaded" or "failed", depending on the network flag given at construction. A show uses up the
 * loaded advert, puts a card into the system layer and takes it away again after 1800 ms. Ad types
 * other than "interstitial" are ignored without an event.
 */
#include <platform/services.h>

#include <iostream>

namespace platform {
namespace {

constexpr double kLoadDelayMs = 1500;
constexpr double kCardMs = 1800;

class LocalAdService : public AdService {
public:
    LocalAdService(const Runtime& runtime, Group& systemLayer, bool network)
        : runtime_(runtime), layer_(systemLayer), network_(network) {}

    void init(const std::string& provider, const std::string& unitId,
              std::function<void(const AdEvent&)> listener) override {
        std::cerr << "adverts: local stand-in for " << provider << " unit " << unitId << "\n";
        // Events told before a listener is set are dropped, so init has to come before load for
        // the outcome to be heard.
        listener_ = std::move(listener);
    }

    void load(const std::string& adType, const std::string& /*unitId*/, bool /*testMode*/) override {
        // While a load is still waiting, a further one is dropped and gets no event of its own.
        if (adType != "interstitial" || loading_.active()) return;
        loading_ = runtime_.scheduler.after(kLoadDelayMs, [this] {
            loaded_ = network_;
            tell({!network_, network_ ? "loaded" : "failed"});
        });
    }

    void show(const std::string& adType, const std::string& /*unitId*/) override {
        if (adType != "interstitial" || !loaded_) return;
        // One load pays for one show. The flag falls before the listener runs, so a show called
        // from inside "shown" does nothing.
        loaded_ = false;
        showCard();
        tell({false, "shown"});
    }

private:
    void tell(const AdEvent& event) {
        if (listener_) listener_(event);
    }

    void showCard() {
        card_ = std::make_shared<Group>();
        card_->name = "advert";
        auto back = std::make_shared<Rect>(kCardWidth, kCardHeight);
        // With both anchors at 0 the rectangle starts at the card's origin, which makes x = 240,
        // half of 480, the middle for the texts.
        back->anchorX = back->anchorY = 0;
        back->fill = Color::rgb255(40, 24, 60);
        back->onTouch = [](const TouchEvent&) { return true; };
        card_->insert(back);
        auto title = runtime_.newText("Quorvane Garage Sale!", "Boncegro FF 4F", 30);
        title->setPosition(240, 130);
        card_->insert(title);
        auto line = runtime_.newText("Shiny rims for old wheels. Ask your nurse.", "Boncegro FF 4F", 15);
        line->setPosition(240, 180);
        line->fill = Color::rgb255(255, 220, 120);
        card_->insert(line);
        layer_.insert(card_);
        closing_ = runtime_.scheduler.after(kCardMs, [this] {
            card_->removeSelf();
            card_.reset();
        });
    }

    static constexpr float kCardWidth = 480, kCardHeight = 320;
    // Held by reference, like the layer: both must outlive the service.
    const Runtime& runtime_;
    Group& layer_;
    bool network_;
    bool loaded_ = false;
    std::function<void(const AdEvent&)> listener_;
    Subscription loading_, closing_;
    std::shared_ptr<Group> card_;
};

}  // namespace

std::unique_ptr<AdService> makeLocalAdService(const Runtime& runtime, Group& systemLayer, bool network) {
    return std::make_unique<LocalAdService>(runtime, systemLayer, network);
}

}  // namespace platform
