#include "platform/Automation.h"

#include <windows.h>
#include <oleauto.h>

#include "platform/Scopes.h"
#include "platform/SystemLibraries.h"
#include "platform/TextConversion.h"

namespace {

struct BstrPolicy {
    using Resource = BSTR;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource text) { return text != nullptr; }
    static void Release(Resource text) { SysFreeString(text); }
};
using BstrText = Owner<BstrPolicy>;

// Takes the object out of the value: the holder then owns the reference.
AutomationObject TakeObject(VariantValue& answer) {
    VARIANT& value = *answer.get();
    AutomationObject object;
    if (value.vt == VT_DISPATCH) {
        object.reset(value.pdispVal);
        value.vt = VT_EMPTY;
    } else if (value.vt == VT_UNKNOWN && value.punkVal != nullptr) {
        value.punkVal->QueryInterface(IID_IDispatch, object.putVoid());
    }
    return object;
}

BstrText MakeBstr(const Text& text) {
    std::wstring wide = WideText(text);
    // The length is passed explicitly, so an empty text becomes an empty BSTR and not a null one.
    return BstrText(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size())));
}

// Fills `variant` with `value`; a text becomes a BSTR that the variant owns.
void FillVariant(const AutomationValue& value, VARIANT& variant) {
    if (value.IsText) {
        variant.vt = VT_BSTR;
        variant.bstrVal = MakeBstr(value.TextValue).release();
    } else {
        variant.vt = VT_I4;
        variant.lVal = value.Integer;
    }
}

Truth FindMemberId(IDispatch* object, const Text& name, DISPID& id) {
    std::wstring wideName = WideText(name);
    // GetIDsOfNames takes writable name pointers, hence the local wide copy.
    LPOLESTR names[] = {&wideName[0]};
    return SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) ? 1 : 0;
}

// The type library is a DLL that Windows does not protect: a bare name never
// reaches the search path, where a planted copy could stand beside setup.
Text TypeLibraryPath(const Text& typeLibraryFile) {
    if (FindText(typeLibraryFile, "\\") != -1) return typeLibraryFile;
    return SystemFolderPath(typeLibraryFile);
}

Truth FindCoclass(ITypeLib* library, const std::wstring& className, CLSID& classId) {
    UINT count = library->GetTypeInfoCount();
    for (UINT index = 0; index < count; ++index) {
        TYPEKIND kind;
        // An entry whose kind cannot be read is passed over like one that is no coclass; after the
        // name has matched, a failure ends the search instead.
        if (FAILED(library->GetTypeInfoType(index, &kind)) || kind != TKIND_COCLASS) continue;
        BstrText name;
        if (FAILED(library->GetDocumentation(static_cast<INT>(index), name.put(), nullptr, nullptr,
                                             nullptr)) ||
            !name || lstrcmpiW(name.get(), className.c_str()) != 0) {
            continue;
        }
        ComPointer<ITypeInfo> info;
        if (FAILED(library->GetTypeInfo(index, info.put()))) return 0;
        TYPEATTR* attributes = nullptr;
        if (FAILED(info->GetTypeAttr(&attributes))) return 0;
        // The attributes belong to the type info, so the id is copied out before they are given
        // back.
        classId = attributes->guid;
        info->ReleaseTypeAttr(attributes);
        return 1;
    }
    return 0;
}

}  // namespace

// Defined here because the header only declares IDispatch, and calling Release needs the full
// type.
void AutomationObjectPolicy::Release(IDispatch* object) { object->Release(); }

Truth CreateAutomationObject(AutomationObject& holder, const Text& className,
                             const Text& typeLibraryFile) {
    // Emptied first, so each early return below leaves the holder without an earlier object.
    holder.reset();
    Text libraryPath = TypeLibraryPath(typeLibraryFile);
    if (libraryPath.empty()) return 0;
    ComPointer<ITypeLib> library;
    if (FAILED(LoadTypeLib(WideText(libraryPath).c_str(), library.put()))) return 0;
    CLSID classId;
    if (!FindCoclass(library.get(), WideText(className), classId)) return 0;
    // The type library supplied just the class id; COM finds the server itself through its
    // registration.
    if (FAILED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                IID_IDispatch, holder.putVoid()))) {
        holder.reset();
        return 0;
    }
    return holder ? 1 : 0;
}

AutomationObject CallObjectMethod(const AutomationObject& object, const Text& methodName,
                                  const std::vector<AutomationValue>& arguments) {
    DISPID id;
    if (!object || !FindMemberId(object.get(), methodName, id)) return AutomationObject();
    // Automation takes the arguments last first.
    std::vector<VARIANT> variants(arguments.size());
    for (size_t index = 0; index < arguments.size(); ++index) {
        VARIANT& variant = variants[arguments.size() - 1 - index];
        VariantInit(&variant);
        FillVariant(arguments[index], variant);
    }
    DISPPARAMS parameters = {variants.empty() ? nullptr : variants.data(), nullptr,
                             static_cast<UINT>(variants.size()), 0};
    VariantValue answer;
    HRESULT result = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                    answer.get(), nullptr, nullptr);
    for (VARIANT& variant : variants) VariantClear(&variant);
    if (FAILED(result)) return AutomationObject();
    return TakeObject(answer);
}

Truth SetObjectProperty(const AutomationObject& object, const Text& propertyName,
                        const AutomationValue& value) {
    DISPID id;
    if (!object || !FindMemberId(object.get(), propertyName, id)) return 0;
    VariantValue variant;
    FillVariant(value, *variant.get());
    // A property write must pass its value as a named argument with this id, which is why both
    // counts below are 1.
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = {variant.get(), &putId, 1, 1};
    HRESULT result = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT,
                                    &parameters, nullptr, nullptr, nullptr);
    return SUCCEEDED(result) ? 1 : 0;
}

Truth IsEmptyObject(const AutomationObject& holder) { return holder ? 0 : 1; }

void ReleaseObject(AutomationObject& holder) { holder.reset(); }
