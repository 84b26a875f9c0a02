#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// One row of a table that a feature adds to the content.
class RoomContextAutoRegisterMessage : public ProtobufMessage {
    RECORD(RoomContextAutoRegisterMessage);

    /// The field of RemoteContextAutoMessage that lists rows of this class; 0 when there is none.
    int RoomContextIndex() const;
};

/// Such a row as it is authored. Its members are named like the table's columns.
class RoomContextAutoRegisterJson : public Record {
    RECORD(RoomContextAutoRegisterJson);

    using Factory = Ptr<RoomContextAutoRegisterJson> (*)();

    /// A constant of this type makes a row class a category of the content.
    template <class Row>
    struct Registration {
        Registration() {
            Categories()[std::string(Row().CategoryName())] = []() -> Ptr<RoomContextAutoRegisterJson> {
                return New<Row>();
            };
        }
    };
    static std::map<std::string, Factory>& Categories();

    /// The name of the table, which is also the name of its list in RemoteContextAutoMessage.
    virtual std::string_view CategoryName() const = 0;
    virtual Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const = 0;

protected:
    /// A new message with every field set from the column of the same name.
    template <class Message>
    Ptr<Message> CopyByName() const {
        Ptr<Message> message = New<Message>();
        CopyColumnsTo(*message);
        return message;
    }

private:
    void CopyColumnsTo(Record& message) const;
};

/// Opens an authored row's class: its record, the name of its table and the message that it becomes, which the
/// row's source file defines.
#define AUTHORING_ROW(Class, category)                                                                                 \
    RECORD(Class);                                                                                                     \
    static constexpr std::string_view kCategoryName = category;                                                        \
    std::string_view CategoryName() const override {                                                                   \
        return kCategoryName;                                                                                          \
    }                                                                                                                  \
    Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const override

} // namespace velmora
