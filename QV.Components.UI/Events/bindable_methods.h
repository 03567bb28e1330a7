#pragma once
// The methods that designer-bound events may call, by component class and method name. Each
// owning class registers its own from its library's type registrar; nothing is found by
// reflection:
//
//   BindableMethods::Instance().Register<QVToggle>("QV.Components.UI.QVToggle", "SwitchNext", &QVToggle::SwitchNext);
//   BindableMethods::Instance().Register<QVToggle, bool>("QV.Components.UI.QVToggle", "IsOn",
//                                                       [](QVToggle& t, bool on) { t.SetIsOn(on); });
//
// A method takes no argument or one bool, int, float or text.

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/scene/scene_object.h"

namespace QV::Components::UI {

// The value a call passes: none, or one of the four argument kinds.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string>;

template <typename A>
constexpr std::size_t ArgumentKind() {
    if constexpr (std::is_same_v<A, bool>) return 1;
    else if constexpr (std::is_same_v<A, int>) return 2;
    else if constexpr (std::is_same_v<A, float>) return 3;
    else {
        static_assert(std::is_same_v<A, std::string>, "bindable methods take bool, int, float or text");
        return 4;
    }
}

class BindableMethods {
public:
    struct Method {
        std::size_t argumentKind = 0;  // the CallArgument alternative it takes; 0: none
        // The object's first live component of the owning class, or nullptr.
        std::function<engine::Component*(const engine::SceneObject&)> find;
        // Called only with an argument of `argumentKind`.
        std::function<void(engine::Component&, const CallArgument&)> call;
    };

    static BindableMethods& Instance();

    template <typename T>
    void Register(const std::string& type, const std::string& method, std::function<void(T&)> run) {
        Add(type, method, Method{0, Finder<T>(), [run = std::move(run)](engine::Component& c, const CallArgument&) {
                                     run(static_cast<T&>(c));
                                 }});
    }
    template <typename T, typename A>
    void Register(const std::string& type, const std::string& method, std::function<void(T&, A)> run) {
        Add(type, method,
            Method{ArgumentKind<A>(), Finder<T>(), [run = std::move(run)](engine::Component& c, const CallArgument& a) {
                       run(static_cast<T&>(c), std::get<A>(a));
                   }});
    }
    template <typename T>
    void Register(const std::string& type, const std::string& method, void (T::*member)()) {
        Register<T>(type, method, std::function<void(T&)>([member](T& t) { (t.*member)(); }));
    }
    template <typename T, typename A>
    void Register(const std::string& type, const std::string& method, void (T::*member)(A)) {
        Register<T, A>(type, method, std::function<void(T&, A)>([member](T& t, A a) { (t.*member)(a); }));
    }

    // The registered method, or nullptr.
    const Method* Find(const std::string& type, const std::string& method) const;

    // What is registered now is what ResetToStartUp returns to: the methods start-up registered
    // are code and stay; the ones registered after (tests' own) go.
    void KeepAsStartUp() { startUp_ = methods_; }
    void ResetToStartUp() { methods_ = startUp_; }

private:
    template <typename T>
    static std::function<engine::Component*(const engine::SceneObject&)> Finder() {
        return [](const engine::SceneObject& object) -> engine::Component* { return object.GetComponent<T>(); };
    }
    void Add(const std::string& type, const std::string& method, Method entry);

    std::map<std::pair<std::string, std::string>, Method> methods_;
    std::map<std::pair<std::string, std::string>, Method> startUp_;
};

}  // namespace QV::Components::UI
