#include "events/CEvent.h"

#include <string>

CEvent::CEvent() = default;

CEvent::~CEvent() = default;

int CEvent::Update() {
    return EVENT_CONTINUE;
}

const std::u16string& CEvent::Line(int n) const {
    static const std::u16string kEmpty;
    if (n < 0 || static_cast<size_t>(n) >= lines.size()) return kEmpty;
    return lines[static_cast<size_t>(n)];
}
