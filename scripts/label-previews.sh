#!/usr/bin/env bash
# Draws the pictures of the standard labels again, from their templates and the sample data beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh debug RenderTemplate

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo '<Table Version="1"><Field Name="OrganizationName"/><Row OrganizationName="Fairhaven Community Church"/></Table>' \
    >"$work/church.xml"

for template in data/reports/*4x2Style*.fr3; do
    build/tools/RenderTemplate "$template" "${template%.fr3}.png" OrganizationData="$work/church.xml" \
        BadgeData=data/reports/samplebadgedata.xml ClaimTicketData=data/reports/sampleclaimticketdata.xml \
        DropOffItemData=data/reports/sampledropitemdata.xml
done
cp data/reports/NameBadge4x2Style1.png docs/images/badge.png
