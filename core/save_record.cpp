/*
 * Writes a record as JSON by laying its fields over a copy of the unknown members, so the field
 * wins a shared name.
 */
#include "core/save_record.h"

#include "core/save_record_fields.h"

namespace quorvane {

SaveRecord freshRecord() {
    return SaveRecord{};
}

nlohmann::json toJson(const SaveRecord& record) {
    nlohmann::json j = record.unknownFields.is_object() ? record.unknownFields : nlohmann::json::object();
    save_fields::forEachField(record, [&j](const char* name, const auto& value, auto&&...) { j[name] = value; });
    return j;
}

}  // namespace quorvane
