// An allocator for tests that fails the Nth allocation made while it is armed:
// operator new calls the new-handler, or throws std::bad_alloc where none is
// installed, and where it can be replaced, malloc returns null.
#ifndef VITRINE_TESTS_FAILINGALLOCATOR_H
#define VITRINE_TESTS_FAILINGALLOCATOR_H

// Counts the allocations from the start of arm to disarm, and fails the one
// numbered failAt (1 is the first).
void armAllocationFailure(long failAt);

// Stops counting; true if the allocation numbered failAt was reached and failed.
bool disarmAllocationFailure();

// How many allocations were counted since the last arm (0 fails none).
long countedAllocations();

// How many blocks from operator new were given back through operator delete
// since the last arm.
long countedReleases();

// How many of the allocations counted since the last arm came from malloc,
// calloc or realloc rather than operator new.
long countedCAllocations();

// Whether the C allocation functions are replaced here too (glibc without a
// sanitizer of its own). Elsewhere only operator new fails.
bool failsCAllocations();

#endif
