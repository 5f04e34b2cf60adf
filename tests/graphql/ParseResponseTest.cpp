/*
 * Feeds raw answers to ParseResponse without a server and checks which of four outcomes follows: a
 * GraphQLError, a wrong format, invalid JSON, or a record that cannot be read. Parse runs the
 * reader on one answer, and ErrorsOf takes the error list out of the exception that it throws.
 */
#include "FailureOf.h"
#include "graphql/Exceptions.h"
#include "graphql/GraphQLRequester.h"
#include "support/graphql/VersionResponse.h"

namespace kemu::graphql {
namespace {

using test::FailureOf;
using testing::ElementsAre;
using testing::Optional;

test::VersionResponse Parse(const QByteArray& answer)
{
    return GraphQLRequester::ParseResponse<test::VersionResponse>(answer);
}

GraphQLErrorResponse ErrorsOf(const QByteArray& answer)
{
    return FailureOf<GraphQLError>([&] { Parse(answer); }).Response;
}

TEST(ParseResponse, ErrorsWinOverDataAndKeepTheirOrder)
{
    // The second error has extensions without a code and is read as Unauthenticated. The number 3
    // in the first path becomes text, and a null path becomes no path.
    const GraphQLErrorResponse errors = ErrorsOf(R"({"data": {}, "errors": [
        {"message": "gone", "path": ["rooms", 3, "id"], "extensions": {"code": "ChatRoomNotFound"}},
        {"extensions": {}},
        {"path": null, "extensions": {"code": "ChatRoomNotFound"}}]})");

    EXPECT_EQ(errors.FirstErrorCode(), ErrorCode::ChatRoomNotFound);
    // Asserted and not just expected, because the lines below index into the list.
    ASSERT_THAT(errors.ErrorCodes(), ElementsAre(ErrorCode::ChatRoomNotFound, ErrorCode::Unauthenticated,
                                                 ErrorCode::ChatRoomNotFound));
    EXPECT_EQ(errors.Contents()[0].Message(), u"gone"_s);
    EXPECT_THAT(errors.Contents()[0].API(), Optional(ElementsAre(u"rooms"_s, u"3"_s, u"id"_s)));
    EXPECT_EQ(errors.Contents()[2].API(), std::nullopt);
}

TEST(ParseResponse, AMissingCodeIsNotMistakenForAnExpiredSession)
{
    // Without an extensions object there is no code at all, unlike the empty object above, which
    // yields Unauthenticated. A null error list also counts as an error answer, even beside data.
    for (const char* answer : {R"({"errors": []})", R"({"errors": null, "data": {}})",
                               R"({"errors": [{"message": "x"}]})", R"({"errors": [{"extensions": null}]})"})
        EXPECT_THROW(ErrorsOf(answer).FirstErrorCode(), NoServerErrorCode) << answer;
    EXPECT_THROW(ErrorsOf(R"({"errors": [{}]})").ErrorCodes(), NoServerErrorCode);
}

TEST(ParseResponse, AnObjectWithNeitherDataNorAnErrorListIsOfTheWrongFormat)
{
    for (const char* answer :
         {"{}", R"({"data": null})", R"({"errors": "x", "data": {}})", R"({"errors": {}})"})
        EXPECT_THROW(Parse(answer), InvalidGraphQLResponseFormat) << answer;
    // The exception keeps the answer as indented JSON, not in the form in which it arrived.
    EXPECT_EQ(FailureOf<InvalidGraphQLResponseFormat>([] { Parse(R"({"a":1})"); }).Response,
              u"{\n  \"a\": 1\n}"_s);
}

TEST(ParseResponse, WhatIsNoJsonObjectIsKeptWhole)
{
    // "{} {}" starts with a complete object, but what follows makes the whole text invalid. The
    // exception holds all of it, not just the part that failed.
    for (const char* answer : {"", "[]", "null", "<html>ö</html>", "{} {}"})
        EXPECT_EQ(FailureOf<InvalidJson>([&] { Parse(answer); }).NotJsonFormatString,
                  QString::fromUtf8(answer));
}

TEST(ParseResponse, WhatDoesNotFitItsRecordIsTheReadersFailure)
{
    // These have the right outline, so the failure comes from reading a record: a list for an
    // object, an unknown status, an unknown code, and null in place of an error.
    for (const char* answer :
         {R"({"data": []})", R"({"data": {"kemu_player_app_version": {"status": "New"}}})",
          R"({"errors": [{"extensions": {"code": "Unheard"}}]})", R"({"errors": [null]})"})
        EXPECT_THROW(Parse(answer), JsonReadError) << answer;
}

} // namespace
} // namespace kemu::graphql
