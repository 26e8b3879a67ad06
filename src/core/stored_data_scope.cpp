#include "core/stored_data_scope.h"

#include <algorithm>
#include <utility>

namespace core {
namespace {

// Pages compute on the thread that shows them; a test may compute pages on several threads.
thread_local const StoredDataScope* current = nullptr;

}  // namespace

StoredDataScope::StoredDataScope(std::vector<int> typedHere)
    : typedHere_(std::move(typedHere)), outer_(current) {
  current = this;
}

StoredDataScope::~StoredDataScope() { current = outer_; }

FaultText StoredDataScope::TextOf(int box) {
  if (!current) return FaultText::kTyped;
  const std::vector<int>& typed = current->typedHere_;
  return std::find(typed.begin(), typed.end(), box) != typed.end() ? FaultText::kTyped
                                                                   : FaultText::kStoredUnsaved;
}

}  // namespace core
