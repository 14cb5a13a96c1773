#include "framework/save/durable_save_storage.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

namespace zirra {

namespace fs = std::filesystem;

DurableSaveStorage::~DurableSaveStorage() {
    {
        std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // The writer empties the queue before it ends: what was saved reaches the disk.
    if (writer_.joinable()) writer_.join();
}

std::optional<std::string> DurableSaveStorage::Read(const std::string& path) {
    WaitForQueue();
    // Through the durable read: a file that is there but cannot be read is set aside before a save replaces it.
    std::optional<std::string> bytes;
    const DurableRead read = ReadDurable(path, [&bytes](std::string_view read) {
        bytes = std::string(read);
        return true;
    });
    Hold(path, read.status == DurableRead::Status::Failed);
    return bytes;
}

bool DurableSaveStorage::Exists(const std::string& path) const {
    WaitForQueue();
    return PathExists(path);
}

void DurableSaveStorage::Hold(const std::string& path, bool failed) {
    if (!failed) return;
    std::scoped_lock lock(mutex_);
    if (!held_.insert(path).second) return;
    LogError("{} is kept as it is: no save replaces it until the game starts again", path);
}

bool DurableSaveStorage::Write(const std::string& path, std::string_view bytes) {
    WaitForQueue();
    return WriteNow(path, bytes);
}

bool DurableSaveStorage::WriteNow(const std::string& path, std::string_view bytes) {
    {
        // What may still be recovered from a held file is worth more than this save; the refusal was logged when
        // the file was held.
        std::scoped_lock lock(mutex_);
        if (held_.contains(path)) return false;
    }
    const fs::path file(path);
    if (file.has_parent_path() && !MakeFolders(file.parent_path())) {
        LogError("Could not make the folder of {}", path);
        return false;
    }
    return WriteDurable(file, bytes);
}

void DurableSaveStorage::Queue(const std::string& path, std::string bytes) {
    {
        std::scoped_lock lock(mutex_);
        auto waiting = std::find_if(queue_.begin(), queue_.end(), [&path](const Job& job) { return job.path == path; });
        if (waiting != queue_.end())
            waiting->bytes = std::move(bytes);
        else
            queue_.push_back({path, std::move(bytes)});
        if (!writer_.joinable()) writer_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void DurableSaveStorage::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        const bool written = WriteNow(job.path, job.bytes);
        lock.lock();
        writing_ = false;
        if (!written) failed_.push_back(std::move(job.path));
        changed_.notify_all();
    }
}

void DurableSaveStorage::WaitForQueue() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void DurableSaveStorage::Flush() {
    WaitForQueue();
}

std::vector<std::string> DurableSaveStorage::TakeFailedWrites() {
    std::scoped_lock lock(mutex_);
    return std::exchange(failed_, {});
}

std::optional<std::string> DurableSaveStorage::SetAside(const std::string& path) {
    WaitForQueue();
    // Refusing the bytes moves the file aside under a name that replaces no earlier one.
    const DurableRead read = ReadDurable(path, [](std::string_view) { return false; });
    Hold(path, read.status == DurableRead::Status::Failed);
    if (read.status != DurableRead::Status::SetAside) return std::nullopt;
    return read.setAsideTo.string();
}

bool DurableSaveStorage::Remove(const std::string& path) {
    WaitForQueue();
    if (!PathExists(path)) return false;
    // Deleting is asked for by name (the data reset); once the file is gone there is nothing left to keep.
    if (!RemovePath(path)) return false;
    std::scoped_lock lock(mutex_);
    held_.erase(path);
    return true;
}

bool DurableSaveStorage::RemoveFolder(const std::string& path) {
    WaitForQueue();
    if (!PathExists(path)) return false;
    if (!RemovePath(path)) return false;
    std::scoped_lock lock(mutex_);
    std::erase_if(held_, [&path](const std::string& file) { return file.starts_with(path + "/"); });
    return true;
}

}  // namespace zirra
