// The parent's own code keeps the parent's standard.
static_assert(__cplusplus == 201402L, "the parent's own code is not built as its C++14");
