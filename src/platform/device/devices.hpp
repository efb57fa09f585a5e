/// The real device behind each of the platform's interfaces.
#pragma once

#include "platform/Audio.hpp"
#include "platform/Desktop.hpp"
#include "platform/DeviceWindow.hpp"
#include "platform/Http.hpp"
#include "platform/Keyring.hpp"
#include "platform/RecordStore.hpp"
#include "platform/Tcp.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace korivan::device {

/// Full screen without a size. Throws when there is no display.
Ref<DeviceWindow> openWindow(const std::string& title, std::optional<WindowSize> size);
/// These three work only while a window is open.
Ref<Clipboard> openClipboard();
Ref<InputMethod> openInputMethod();
Ref<Cursor> openCursor();

Ref<Tcp> openTcp();
Ref<Http> openHttp();
/// Creates the file if need be, and anew whenever it proves damaged. If it cannot, every write is refused.
Ref<RecordStore> openStore(const std::filesystem::path& file);
Ref<Keyring> openKeyring();
Ref<Audio> openAudio();
Ref<Browser> openBrowser();
Ref<NetworkInfo> openNetworkInfo();

} // namespace korivan::device
