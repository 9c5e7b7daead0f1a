#pragma once

// Work on a thread of its own while the main thread goes on. Its result is there as soon as the
// work returns: waiting for it does not wait for the thread to end, as std::async's future does,
// which would add the thread's own clean-up (its font caches, for one) to the wait. The thread is
// joined when this goes.

#include <future>
#include <thread>
#include <type_traits>

namespace corvane {

template <class T> class Meanwhile {
public:
    template <class Work> explicit Meanwhile(Work work) {
        std::promise<T> promise;
        result_ = promise.get_future().share();
        thread_ = std::thread([work = std::move(work), promise = std::move(promise)]() mutable {
            if constexpr (std::is_void_v<T>) {
                work();
                promise.set_value();
            } else {
                promise.set_value(work());
            }
        });
    }
    ~Meanwhile() { thread_.join(); }
    Meanwhile(const Meanwhile&) = delete;
    Meanwhile& operator=(const Meanwhile&) = delete;

    // Waits for the work; any thread may.
    void Wait() const { result_.wait(); }
    // The work's result, once it is there.
    decltype(auto) Result() const { return result_.get(); }

private:
    std::shared_future<T> result_;
    std::thread thread_;
};

} // namespace corvane
