#pragma once

#include <map>
#include <typeindex>
#include <typeinfo>

namespace platform::appintents {

// The services an intent may need when it runs, borrowed by type: the host provides what it
// has (for example the one value that carries the clock, the app group and the widget center),
// and AnyIntent hands each intent the one its `perform` asks for. The services must outlive
// the context.
class IntentContext {
 public:
  template <class S>
  IntentContext& provide(const S& service) {
    services_[std::type_index(typeid(S))] = &service;
    return *this;
  }

  // The service of type `S`, or null when none was provided.
  template <class S>
  [[nodiscard]] const S* find() const {
    const auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<const S*>(it->second);
  }

 private:
  std::map<std::type_index, const void*> services_;
};

}  // namespace platform::appintents
