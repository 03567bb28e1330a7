#pragma once
// A listener of the event hub: a callback taking zero to four arguments and returning nothing.
// Copies of one QVCallback are the same listener, so the owner keeps the object it added and
// hands it back to remove it:
//
//   QVCallback<int> onScore_{[this](int score) { Show(score); }};
//   eventsListener->AddListener(scoreEvent, onScore_);
//   eventsListener->RemoveListener(scoreEvent, onScore_);

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace QV::Modules::Events {

// What the hub keeps of any listener: its identity and its signature.
class QVCallbackBase {
public:
    // Same listener: made from the same QVCallback (or a copy of it).
    bool SameListener(const QVCallbackBase& other) const { return target_ == other.target_; }
    // The callback type, which fixes the number and types of the arguments.
    const std::type_info& Signature() const { return *signature_; }
    // A readable name of the callback type, e.g. "QVCallback<int>".
    std::string SignatureName() const;
    // The stored std::function<void(Args...)>; only callers that checked Signature() may cast it.
    const void* Target() const { return target_.get(); }

protected:
    QVCallbackBase(std::shared_ptr<const void> target, const std::type_info& signature)
        : target_(std::move(target)), signature_(&signature) {}

private:
    std::shared_ptr<const void> target_;
    const std::type_info* signature_;
};

template <typename... Args>
class QVCallback final : public QVCallbackBase {
    static_assert(sizeof...(Args) <= 4, "event hub callbacks take at most four arguments");

public:
    using Function = std::function<void(Args...)>;

    template <typename F>
        requires(std::is_invocable_v<const F&, Args...> && !std::is_same_v<std::decay_t<F>, QVCallback>)
    explicit QVCallback(F function)
        : QVCallbackBase(std::make_shared<const Function>(std::move(function)), typeid(QVCallback)) {}
};

}  // namespace QV::Modules::Events
