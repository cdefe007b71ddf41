// The runtime's automation objects: create an object of a class named in a type
// library, call its methods and set its properties by name, release it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Owner.h"
#include "platform/Text.h"

struct IDispatch;

// The holder of one automation object; declared apart so that its users need no
// COM headers.
struct AutomationObjectPolicy {
    using Resource = IDispatch*;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource object) { return object != nullptr; }
    static void Release(Resource object);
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
