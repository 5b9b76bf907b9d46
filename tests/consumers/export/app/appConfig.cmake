include(CMakeFindDependencyMacro)
find_dependency(Vitrine)
include("${CMAKE_CURRENT_LIST_DIR}/appTargets.cmake")
