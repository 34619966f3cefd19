#pragma once

#include "platform/cloud/CloudClient.h"
#include "platform/ui/Controls.h"

namespace zorvik {

/// Keeps a label on a live counter: shown with the count, or hidden and "0" when there is nothing to count.
class Badge {
public:
    explicit Badge(Label& label) : label_(label) { show({}); }

    void follow(CloudClient& cloud, const CloudRef& counter) {
        listener_ = cloud.onValue(counter, [this](const CloudResult& event) { show(event.text()); });
    }

    void stop() {
        listener_ = {};
        show({});
    }

private:
    void show(const QString& count) {
        label_.text = count.isEmpty() ? "0" : count;
        label_.SetActive(label_.text() != "0");
    }

    Label& label_;
    CloudListener listener_;
};

} // namespace zorvik
