// Type names as data names them: the unqualified class name, whatever namespaces or nesting hold it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// Checks the short name that the engine derives from a type's typeid. A table pairs each computed
// name with the expected text, and one loop compares them. The sample types cover the global
// namespace, named and unnamed namespaces, a nested class and a template.
class GlobalThing {};

namespace outer::inner {
struct Holder {
  struct Nested {};
};
}  // namespace outer::inner

namespace {

struct Local {};
template <class T>
struct Box {};

TEST(TypeName, IsTheClassNameWithoutNamespaces) {
  struct Case {
    std::string name;
    const char* expected;
  };
  // Only the outermost type loses its qualifiers: Box keeps outer::inner:: in its argument, and
  // vector keeps std:: before allocator.
  const Case cases[] = {
      {engine::ShortTypeName(typeid(engine::Transform)), "Transform"},
      {engine::ShortTypeName(typeid(GlobalThing)), "GlobalThing"},
      {engine::ShortTypeName(typeid(outer::inner::Holder)), "Holder"},
      {engine::ShortTypeName(typeid(outer::inner::Holder::Nested)), "Nested"},
      {engine::ShortTypeName(typeid(Local)), "Local"},
      {engine::ShortTypeName(typeid(Box<outer::inner::Holder>)), "Box<outer::inner::Holder>"},
      {engine::ShortTypeName(typeid(std::vector<int>)), "vector<int, std::allocator<int> >"},
      {engine::ShortTypeName(typeid(const engine::Transform*)), "Transform const*"},
      {engine::ShortTypeName(typeid(int)), "int"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);
}

}  // namespace
