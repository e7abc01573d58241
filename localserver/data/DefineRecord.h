#pragma once

#include "platform/amf/DescribeRecord.h"

/// Lets a struct of the server be read from a table or kept in the database. It never travels, so its name is its
/// alias.
#define DEFINE_RECORD(Class)                                                         \
    const amf::RecordType& Class::recordType() {                                     \
        static const amf::RecordType described = amf::describeRecord<Class>(#Class); \
        return described;                                                            \
    }
