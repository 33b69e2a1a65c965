// Generation-checked handle tables shared by the platform modules.
//
// A handle is a positive int: bits 0..19 slot index + 1, bits 20..27 generation, bits 28..30 kind.
// So a live handle is never 0 or -1, a handle of another kind never matches, and a released handle goes stale.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace plat::detail {

enum class HandleKind : int { Image = 1, Sound = 2, Font = 3, CpuImage = 4 };

template <typename T> class HandleTable {
public:
    explicit HandleTable(HandleKind kind) : kind_(static_cast<int>(kind)) {}

    // Stores the object and returns its handle, or -1 when the table is full.
    int Add(std::unique_ptr<T> obj) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.front(); // oldest freed slot first, so generations wrap as late as possible
            free_.pop_front();
        } else {
            if (slots_.size() >= kMaxSlots) return -1;
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& s = slots_[index];
        s.obj = std::move(obj);
        ++live_;
        return Encode(index, s.generation);
    }

    // The object of a live handle of this table, else nullptr.
    T* Get(int handle) const {
        uint32_t index;
        if (!Decode(handle, &index)) return nullptr;
        return slots_[index].obj.get();
    }

    // Removes and returns the object (nullptr for an invalid handle).
    std::unique_ptr<T> Remove(int handle) {
        uint32_t index;
        if (!Decode(handle, &index)) return nullptr;
        Slot& s = slots_[index];
        std::unique_ptr<T> obj = std::move(s.obj);
        s.generation = (s.generation + 1) & kGenMask;
        free_.push_back(index);
        --live_;
        return obj;
    }

    void Clear() {
        for (uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].obj) {
                slots_[i].obj.reset();
                slots_[i].generation = (slots_[i].generation + 1) & kGenMask;
                free_.push_back(i);
            }
        }
        live_ = 0;
    }

    template <typename F> void ForEach(F&& f) {
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].obj) f(Encode(i, slots_[i].generation), *slots_[i].obj);
    }

    int64_t Live() const { return live_; }

private:
    static constexpr uint32_t kIndexBits = 20, kGenBits = 8;
    static constexpr uint32_t kMaxSlots = (1u << kIndexBits) - 1;
    static constexpr uint32_t kGenMask = (1u << kGenBits) - 1;

    struct Slot {
        std::unique_ptr<T> obj;
        uint32_t generation = 0;
    };

    int Encode(uint32_t index, uint32_t gen) const {
        return static_cast<int>((static_cast<uint32_t>(kind_) << 28) | (gen << kIndexBits) | (index + 1));
    }
    bool Decode(int handle, uint32_t* index) const {
        if (handle <= 0) return false;
        const uint32_t h = static_cast<uint32_t>(handle);
        if (static_cast<int>(h >> 28) != kind_) return false;
        const uint32_t i = (h & kMaxSlots);
        if (i == 0 || i > slots_.size()) return false;
        const Slot& s = slots_[i - 1];
        if (!s.obj || s.generation != ((h >> kIndexBits) & kGenMask)) return false;
        *index = i - 1;
        return true;
    }

    int kind_;
    std::vector<Slot> slots_;
    std::deque<uint32_t> free_;
    int64_t live_ = 0;
};

} // namespace plat::detail
