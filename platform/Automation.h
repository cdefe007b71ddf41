// The runtime's automation objects: create an object of a class named in a type
// library, call its methods and set its properties by name, release it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Text.h"

struct IDispatch;

// One owner for every kind of resource: the policy names the handle type, its
// invalid value and how it is released.
template <typename Policy>
class Owner {
public:
    using Type = typename Policy::Type;

    Owner() = default;
    explicit Owner(Type value) : value_(value) {}
    ~Owner() { reset(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    Owner(Owner&& other) noexcept : value_(other.release()) {}
    Owner& operator=(Owner&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }

    Type get() const { return value_; }
    Type operator->() const { return value_; }
    explicit operator bool() const { return value_ != Policy::Invalid(); }

    // For the out-parameter of a creating call: whatever was held goes first.
    Type* put() {
        reset();
        return &value_;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }

    Type release() {
        Type value = value_;
        value_ = Policy::Invalid();
        return value;
    }
    void reset(Type value = Policy::Invalid()) {
        Type old = value_;
        value_ = value;
        if (old != Policy::Invalid()) Policy::Close(old);
    }

private:
    Type value_ = Policy::Invalid();
};

// A COM interface pointer, released through IUnknown.
template <typename Interface>
struct InterfacePolicy {
    using Type = Interface*;
    static Type Invalid() { return nullptr; }
    static void Close(Type pointer) { pointer->Release(); }
};

template <typename Interface>
using ComPointer = Owner<InterfacePolicy<Interface>>;

// The holder of one automation object; declared apart so that its users need no
// COM headers.
struct AutomationObjectPolicy {
    using Type = IDispatch*;
    static Type Invalid() { return nullptr; }
    static void Close(Type object);
};

using AutomationObject = Owner<AutomationObjectPolicy>;

// An argument or property value: a text (handed over as a string) or a 32-bit
// integer.
struct AutomationValue {
    AutomationValue(const Text& text) : IsText(1), TextValue(text), Integer(0) {}
    AutomationValue(const char* text) : IsText(1), TextValue(text != nullptr ? text : ""), Integer(0) {}
    AutomationValue(int32_t integer) : IsText(0), Integer(integer) {}

    Truth IsText;
    Text TextValue;
    int32_t Integer;
};

// Creates an object of the coclass `className` found in the type library
// `typeLibraryFile`; a bare file name is looked for in the system folder only.
// True with the object in `holder`; false with the holder empty. The calling
// thread must have initialised COM.
Truth CreateAutomationObject(AutomationObject& holder, const Text& className,
                             const Text& typeLibraryFile);

// Calls the method `methodName` of `object` with `arguments` in their order. Its
// answer is the object that the method gave, or an empty holder when the call
// failed or gave anything else.
AutomationObject CallObjectMethod(const AutomationObject& object, const Text& methodName,
                                  const std::vector<AutomationValue>& arguments);

// Sets the property `propertyName` of `object`; true when the object accepted it.
Truth SetObjectProperty(const AutomationObject& object, const Text& propertyName,
                        const AutomationValue& value);

// True when the holder holds no object.
Truth IsEmptyObject(const AutomationObject& holder);

// Releases the object; the holder is empty afterwards.
void ReleaseObject(AutomationObject& holder);

// A GBK text as a wide string through code page 936; the null text gives the
// empty string.
std::wstring WideText(const Text& text);
