#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentContext.h"
#include "platform/appintents/IntentResult.h"
#include "platform/appintents/ParameterDescription.h"

namespace platform::appintents {

namespace detail {

// What an intent's `perform` takes: nothing, or one service by const reference.
template <class F>
struct PerformSignature;
template <class I>
struct PerformSignature<IntentResult (I::*)() const> {
  using Service = void;
};
template <class I, class S>
struct PerformSignature<IntentResult (I::*)(const S&) const> {
  using Service = S;
};

template <class I>
concept Performs = requires {
  &I::perform;
};

// Stops the program: the host did not provide a service an intent needs (a wiring mistake).
[[noreturn]] void missingIntentService(std::string_view intentType, const char* serviceType);

}  // namespace detail

// An intent of any type, as a tap target carries it: it shows its type name and parameters and
// runs. Copies share the intent, which never changes.
//
// Running calls the intent's `IntentResult perform(const S&) const` with the service of type S
// from the context, or its `IntentResult perform() const`; an intent without `perform` (a
// widget configuration intent) ends in the empty result.
class AnyIntent {
 public:
  template <AppIntent I>
  requires(!std::is_same_v<I, AnyIntent>)
      AnyIntent(I intent)  // NOLINT: an intent converts to AnyIntent wherever one is expected
      : self_(std::make_shared<const Model<I>>(std::move(intent))) {}

  [[nodiscard]] std::string_view typeName() const { return self_->typeName(); }
  [[nodiscard]] IntentMetadata metadata() const { return self_->metadata(); }
  // The title, localized.
  [[nodiscard]] std::string title() const;
  // Every parameter's name and value text, in declaration order.
  [[nodiscard]] std::vector<ParameterText> parameters() const { return self_->parameters(); }
  [[nodiscard]] std::vector<ParameterDescription> parameterDescriptions() const {
    return self_->parameterDescriptions();
  }
  // "ToggleWidgetTaskIntent(taskID: 6F…, isDone: true)"; a parameter without a value shows as
  // "none".
  [[nodiscard]] std::string description() const;

  [[nodiscard]] IntentResult perform(const IntentContext& context) const {
    return self_->perform(context);
  }

  // The intent itself when it is an `I`, else null.
  template <AppIntent I>
  [[nodiscard]] const I* as() const {
    return self_->type() == std::type_index(typeid(I))
               ? &static_cast<const Model<I>&>(*self_).intent
               : nullptr;
  }

  // Same type and equal parameters.
  friend bool operator==(const AnyIntent& a, const AnyIntent& b) {
    return a.self_.get() == b.self_.get() || a.self_->equals(*b.self_);
  }

 private:
  struct Concept {
    virtual ~Concept() = default;
    [[nodiscard]] virtual std::string_view typeName() const = 0;
    [[nodiscard]] virtual IntentMetadata metadata() const = 0;
    [[nodiscard]] virtual std::vector<ParameterText> parameters() const = 0;
    [[nodiscard]] virtual std::vector<ParameterDescription> parameterDescriptions() const = 0;
    [[nodiscard]] virtual IntentResult perform(const IntentContext& context) const = 0;
    [[nodiscard]] virtual std::type_index type() const = 0;
    [[nodiscard]] virtual bool equals(const Concept& other) const = 0;
  };

  template <AppIntent I>
  struct Model final : Concept {
    explicit Model(I value) : intent(std::move(value)) {}

    std::string_view typeName() const override { return I::kTypeName; }
    IntentMetadata metadata() const override { return I::kMetadata; }
    std::vector<ParameterText> parameters() const override { return parameterTexts(intent); }
    std::vector<ParameterDescription> parameterDescriptions() const override {
      return appintents::parameterDescriptions<I>();
    }
    IntentResult perform(const IntentContext& context) const override {
      if constexpr (!detail::Performs<I>) {
        return emptyResult();
      } else {
        using Service = typename detail::PerformSignature<decltype(&I::perform)>::Service;
        if constexpr (std::is_void_v<Service>) {
          return intent.perform();
        } else {
          const Service* service = context.find<Service>();
          if (service == nullptr)
            detail::missingIntentService(I::kTypeName, typeid(Service).name());
          return intent.perform(*service);
        }
      }
    }
    std::type_index type() const override { return std::type_index(typeid(I)); }
    bool equals(const Concept& other) const override {
      return other.type() == type() && static_cast<const Model&>(other).intent == intent;
    }

    I intent;
  };

  std::shared_ptr<const Concept> self_;
};

}  // namespace platform::appintents
