#include "win32/announcer.h"

#include "win32/text.h"

#include <initguid.h>
#include <oleacc.h>

namespace win32 {

namespace {

// UI Automation's LiveSetting property, and its value "polite".
DEFINE_GUID(LiveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);
constexpr LONG Polite = 1;

}  // namespace

std::string joinNews(const std::vector<std::string> &news)
{
    std::string text;
    for (const std::string &piece : news) {
        if (piece.empty())
            continue;
        if (!text.empty()) {
            const char last = text.back();
            if (last != '.' && last != '!' && last != '?')
                text += '.';
            text += ' ';
        }
        text += piece;
    }
    return text;
}

Announcer::~Announcer()
{
    if (services_)
        services_->Release();
}

void Announcer::create(HWND window)
{
    news_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(NewsId)),
                            reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
    void *services = nullptr;
    if (CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &services) != S_OK)
        return;
    services_ = static_cast<IAccPropServices *>(services);
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = Polite;
    services_->SetHwndProp(news_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
}

void Announcer::announce(const std::vector<std::string> &news)
{
    const std::string text = joinNews(news);
    if (text.empty() || !news_)
        return;
    SetWindowTextW(news_, wide(text).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, news_, OBJID_CLIENT, CHILDID_SELF);
}

void Announcer::name(HWND control, const std::string &name)
{
    if (!services_)
        return;
    if (services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                  wide(name).c_str())
        == S_OK)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace win32
