/*
 * Runs jobs on threads that start on demand, and hands their completions out for the caller to
 * run. A job goes from the waiting queue to a worker and on to the finished queue, where
 * takeCompletion picks it up. One mutex guards both queues and the count of unfinished jobs, and
 * one condition variable announces both new jobs and finished ones.
 */
#include "engine/action/worker_pool.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vulo {
namespace {

struct Job {
    std::function<void()> work;
    WorkerPool::Completion completion;
    std::exception_ptr error;
};

// Jobs travel by pointer, so that what they hold is never copied or destroyed on a worker.
using JobQueue = std::deque<std::unique_ptr<Job>>;

std::unique_ptr<Job> popFront(JobQueue& queue) {
    auto job = std::move(queue.front());
    queue.pop_front();
    return job;
}

}  // namespace

struct WorkerPool::Shared {
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // The wait returns what the predicate says, so after a stop request the loop goes on until
        // the queue is empty.
        while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
            auto job = popFront(waiting);
            lock.unlock();
            try {
                job->work();
            } catch (...) {
                job->error = std::current_exception();
            }
            lock.lock();
            finished.push_back(std::move(job));
            --unfinished;
            changed.notify_all();
        }
    }

    std::size_t maxThreads = 1;
    std::mutex mutex;
    std::condition_variable_any changed;
    JobQueue waiting;
    JobQueue finished;
    // Jobs that wait or run. It drops under the same lock that files the job as finished, so at 0
    // every completion can be taken.
    std::size_t unfinished = 0;
    std::vector<std::jthread> threads;  ///< Last, so that they are joined while the rest is still there.
};

WorkerPool::WorkerPool(std::size_t maxThreads) : _shared(std::make_unique<Shared>()) {
    _shared->maxThreads = maxThreads;
}

WorkerPool::~WorkerPool() {
    waitUntilIdle();
}

std::size_t WorkerPool::finishedCount() const {
    const std::scoped_lock lock(_shared->mutex);
    return _shared->finished.size();
}

WorkerPool::Completion WorkerPool::takeCompletion() {
    std::unique_lock lock(_shared->mutex);
    if (_shared->finished.empty()) return {};
    const auto job = popFront(_shared->finished);
    // The job has left the queue, so it can be destroyed without holding up the workers.
    lock.unlock();
    // The caller's own completion is dropped here, so it does not run after an error.
    if (job->error) return [error = job->error] { std::rethrow_exception(error); };
    return std::move(job->completion);
}

void WorkerPool::waitUntilIdle() {
    std::unique_lock lock(_shared->mutex);
    _shared->changed.wait(lock, [this] { return _shared->unfinished == 0; });
}

void WorkerPool::_post(std::function<void()> work, Completion completion) {
    Shared& shared = *_shared;
    const std::scoped_lock lock(shared.mutex);
    // With two threads and one unfinished job a thread is free, and none is added. With two
    // unfinished jobs a third thread starts, if the maximum allows it.
    if (shared.threads.size() <= shared.unfinished && shared.threads.size() < shared.maxThreads) {
        shared.threads.emplace_back([&shared](const std::stop_token& stop) { shared.serve(stop); });
    }
    shared.waiting.push_back(std::make_unique<Job>(Job{std::move(work), std::move(completion)}));
    ++shared.unfinished;
    // Workers and waitUntilIdle wait on the same condition variable, so waking just one thread
    // could wake the wrong one.
    shared.changed.notify_all();
}

}  // namespace vulo
