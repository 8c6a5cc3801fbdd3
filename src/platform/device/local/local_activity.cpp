/*
 * Plays the application's native side on a desktop: photo upload, quitting and click sounds. A
 * photo request passes through a permission sheet, unless permission was stored earlier, then a
 * gallery sheet, and then a coroutine that posts the chosen picture. Each step's handler holds its
 * own copy of the request, since the player taps long after the call has returned.
 */
#include "platform/device/local/local_activity.h"

#include <algorithm>

#include "platform/draw/catalogue.h"
#include "platform/host/host.h"
#include "platform/host/log.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"

namespace darov {
namespace {

constexpr char kPhotoPermissionKey[] = "photoPermission";
constexpr int kGallerySize = 4;
constexpr double kUploadTimeout = 15;

}  // namespace

// The size is taken from the options once, so resizing the window later does not change the
// answers.
LocalActivity::LocalActivity(Preferences& storage, Toasts& toasts)
    : width(std::to_string(host().options().windowWidth)),
      height(std::to_string(host().options().windowHeight)),
      storage_(storage),
      toasts_(toasts) {}

void LocalActivity::requestPermission_PhoTo(PhotoRequest request) {
    // Only a stored 1 skips the question. A refusal is not stored, so the next request asks again.
    if (storage_.getInt(kPhotoPermissionKey) == 1) return choosePhoto(request);

    const auto allow = [this, request] {
        // Stored before the gallery opens, so the permission holds even if the player then picks
        // nothing.
        storage_.setInt(kPhotoPermissionKey, 1);
        choosePhoto(request);
    };
    sheet_.show({
        .title = "권한 요청",
        .icon = "icon_lock",
        .headline = "사진에 접근하도록 허용할까요?",
        .detail = "프로필 사진 등록",
        .note = "직접 고른 사진 한 장만 서버로 전송됩니다.",
        .dismiss = {"RefusePhotoPermission", "거부", [this, request] { answer(request.refused); }},
        .confirm = SheetChoice{"AllowPhotoPermission", "허용", allow},
    });
}

// Cancelling here calls none of the request's callbacks: refused belongs to the permission sheet,
// and the other two to upload().
void LocalActivity::choosePhoto(const PhotoRequest& request) {
    SheetContent gallery{
        .title = "사진 선택", .note = "프로필로 쓸 사진을 골라 주세요.", .dismiss = {"CancelPhoto", "취소", [] {}}};
    for (int number = 1; number <= kGallerySize; ++number) {
        const std::string picture = fmt::format("gallery_{}", number);
        gallery.pictures.push_back({fmt::format("ChoosePhoto{}", number), picture,
                                    [this, request, picture] { run(upload(request, picture)); }});
    }
    sheet_.show(std::move(gallery));
}

// Takes its parameters by value, because a coroutine outlives the handler that started it, and
// references would dangle after the first co_await.
Sequence LocalActivity::upload(PhotoRequest request, std::string picture) {
    // Moves uploadStarted out of the tap's own frame, as a device answers in a later frame than it
    // was asked.
    co_await nextFrame();
    request.uploadStarted();

    // This error stands when the catalogue has no such picture or its file cannot be read. Nothing
    // is sent then, and the player sees the same toast as after a failed post.
    HttpResponse response{.error = "the picture cannot be read"};
    const Picture* entry = host().catalogue().picture(picture);
    if (const auto png = entry ? readFile(entry->files.back()) : std::nullopt) {
        const Http::Request post{request.photoBase + "file-upload?id=" + percentEncode(request.playerId),
                                 kUploadTimeout, "image/png", *png};
        response = co_await host().http().start(post);
    }

    if (response.ok) {
        toasts_.show({"icon_check", "프로필 사진", "사진을 올렸습니다."});
    } else {
        logWarning("the photo was not uploaded: {}", response.error);
        toasts_.show({"icon_warning", "프로필 사진", "사진을 올리지 못했습니다. 잠시 후 다시 시도해 주세요."});
    }
    // Reached after success and failure alike, so a receiver that shows progress since
    // uploadStarted can stop.
    request.uploadEnded();
}

void LocalActivity::exit(double afterSeconds) {
    after(afterSeconds, [] { host().quit(); });
}

// An id is the name's position in sounds_, counted from 1, and a name loaded again keeps its id:
// "a", "b", "a" give 1, 2, 1. Names are never removed or reordered, as that would change the ids
// already handed out.
int LocalActivity::loadSound(const std::string& name) {
    if (std::ranges::find(sounds_, name) == sounds_.end()) sounds_.push_back(name);
    return static_cast<int>(std::ranges::find(sounds_, name) - sounds_.begin()) + 1;
}

// Ignores an id that loadSound() never gave, such as 0. Id 2 plays sounds_[1].
void LocalActivity::playSound(int id) {
    if (id >= 1 && id <= std::ssize(sounds_)) player_.playOnce(sounds_[static_cast<std::size_t>(id - 1)]);
}

}  // namespace darov
