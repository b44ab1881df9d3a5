#pragma once

#include <cstddef>

namespace Korvel::Json::Detail {

/// Memory for items: documents are made of many small items made and dropped together,
/// which a general allocator serves poorly. Blocks of up to 128 bytes come from 64 KiB
/// slabs with a free list per size; when the last block of a size is freed, its slabs
/// are kept for reuse (up to 8 MiB per thread) and the rest go back to the system. Items belong to
/// the thread that made them (their reference counts are not atomic either), so the pool is per
/// thread.
void* AllocateItem(std::size_t aSize);
void FreeItem(void* aBlock, std::size_t aSize) noexcept;

}  // namespace Korvel::Json::Detail
