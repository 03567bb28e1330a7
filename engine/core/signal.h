#pragma once
// Plain callback lists for controller events. Connect returns a Connection that disconnects
// when dropped, so a listener's subscriptions end with it and no call reaches a destroyed
// listener. Emitting calls the handlers connected when the emit began, except those
// disconnected meanwhile. Main thread only.
//
//   engine::Signal<float> OnScore;
//   engine::Connection c = OnScore.Connect([](float s) { ... });
//   OnScore.Emit(12.5f);

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotList {
    virtual ~SlotList() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SlotList> slots, std::uint64_t id) : slots_(std::move(slots)), id_(id) {}
    Connection(Connection&& other) noexcept : slots_(std::move(other.slots_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            slots_ = std::move(other.slots_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto slots = slots_.lock(); slots && id_ != 0) slots->Disconnect(id_);
        slots_.reset();
        id_ = 0;
    }
    bool Connected() const { return id_ != 0 && !slots_.expired(); }

private:
    std::weak_ptr<detail::SlotList> slots_;
    std::uint64_t id_ = 0;
};

template <typename... Args>
class Signal {
public:
    Signal() : slots_(std::make_shared<Slots>()) {}

    [[nodiscard]] Connection Connect(std::function<void(Args...)> handler) {
        const std::uint64_t id = slots_->nextId++;
        slots_->entries.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(handler))});
        return Connection(slots_, id);
    }

    void Emit(Args... args) const {
        const auto snapshot = slots_->entries;  // handlers may connect or disconnect while running
        for (const auto& entry : snapshot) {
            if (slots_->Contains(entry.id)) (*entry.handler)(args...);
        }
    }

    std::size_t ListenerCount() const { return slots_->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> handler;
    };
    struct Slots final : detail::SlotList {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        void Disconnect(std::uint64_t id) override {
            std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
        }
        bool Contains(std::uint64_t id) const {
            for (const auto& entry : entries) {
                if (entry.id == id) return true;
            }
            return false;
        }
    };
    std::shared_ptr<Slots> slots_;
};

}  // namespace engine
