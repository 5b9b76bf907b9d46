#include "FailingAllocator.h"

#include <cstddef>
#include <cstdlib>
#include <new>

// VITRINE_REPLACES_C_ALLOCATION comes from the build, which alone decides
// whether malloc can be replaced here (glibc, and no sanitizer with its own).
#ifndef VITRINE_REPLACES_C_ALLOCATION
#error "VITRINE_REPLACES_C_ALLOCATION must be defined by the build, as 0 or 1"
#endif

namespace {

bool armed = false;
long counted = 0;
long released = 0;
long countedFromC = 0;
long failingAllocation = 0;
bool failed = false;

bool failsNow()
{
    if (!armed) {
        return false;
    }
    if (++counted != failingAllocation) {
        return false;
    }
    failed = true;
    return true;
}

}  // namespace

void armAllocationFailure(long failAt)
{
    counted = 0;
    released = 0;
    countedFromC = 0;
    failingAllocation = failAt;
    failed = false;
    armed = true;
}

bool disarmAllocationFailure()
{
    armed = false;
    return failed;
}

long countedAllocations()
{
    return counted;
}

long countedReleases()
{
    return released;
}

long countedCAllocations()
{
    return countedFromC;
}

#if VITRINE_REPLACES_C_ALLOCATION

// glibc's own allocation functions, under the names it exports them by as
// well, so that the replacements below can hand on to them.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);

namespace {

void* allocate(std::size_t size)
{
    return __libc_malloc(size);
}

bool cAllocationFailsNow()
{
    if (armed) {
        ++countedFromC;
    }
    return failsNow();
}

}  // namespace

extern "C" void* malloc(std::size_t size)
{
    return cAllocationFailsNow() ? nullptr : __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size)
{
    return cAllocationFailsNow() ? nullptr : __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size)
{
    return cAllocationFailsNow() ? nullptr : __libc_realloc(block, size);
}

bool failsCAllocations()
{
    return true;
}

#else

namespace {

void* allocate(std::size_t size)
{
    return std::malloc(size);
}

}  // namespace

bool failsCAllocations()
{
    return false;
}

#endif

// As the standard's operator new: a failed allocation calls the new-handler,
// if one is installed, and tries again; without one it throws std::bad_alloc.
void* operator new(std::size_t size)
{
    void* block = failsNow() ? nullptr : allocate(size == 0 ? 1 : size);
    while (block == nullptr) {
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
        block = allocate(size == 0 ? 1 : size);
    }
    return block;
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void operator delete(void* block) noexcept
{
    if (armed && block != nullptr) {
        ++released;
    }
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    ::operator delete(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept
{
    ::operator delete(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept
{
    ::operator delete(block);
}
