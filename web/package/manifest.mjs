// The imsmanifest.xml of a package: one organization, one item, one SCO whose launch address is
// the page, listing every file. 1.2 states the mastery score as such; 2004 as the primary
// objective's least normalized measure, which the platform hands the page as its passing score.

const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);

const kEditions = {
  "1.2": {
    namespaces: [
      ["", "http://www.imsproject.org/xsd/imscp_rootv1p1p2", "imscp_rootv1p1p2.xsd"],
      ["adlcp", "http://www.adlnet.org/xsd/adlcp_rootv1p2", "adlcp_rootv1p2.xsd"],
    ],
    schemaVersion: "1.2",
    scormType: 'adlcp:scormtype="sco"',
    mastery: (score) => `        <adlcp:masteryscore>${score}</adlcp:masteryscore>\n`,
  },
  "2004": {
    namespaces: [
      ["", "http://www.imsglobal.org/xsd/imscp_v1p1", "imscp_v1p1.xsd"],
      ["adlcp", "http://www.adlnet.org/xsd/adlcp_v1p3", "adlcp_v1p3.xsd"],
      ["adlseq", "http://www.adlnet.org/xsd/adlseq_v1p3", "adlseq_v1p3.xsd"],
      ["adlnav", "http://www.adlnet.org/xsd/adlnav_v1p3", "adlnav_v1p3.xsd"],
      ["imsss", "http://www.imsglobal.org/xsd/imsss", "imsss_v1p0.xsd"],
    ],
    schemaVersion: "2004 4th Edition",
    scormType: 'adlcp:scormType="sco"',
    mastery: (score) =>
      "        <imsss:sequencing>\n" +
      "          <imsss:objectives>\n" +
      '            <imsss:primaryObjective objectiveID="mastery" satisfiedByMeasure="true">\n' +
      `              <imsss:minNormalizedMeasure>${(score / 100).toFixed(2)}</imsss:minNormalizedMeasure>\n` +
      "            </imsss:primaryObjective>\n" +
      "          </imsss:objectives>\n" +
      "        </imsss:sequencing>\n",
  },
};

export const kScormEditions = Object.keys(kEditions);

// `files`: every file of the package but the manifest, as paths inside it.
export function manifestXml({ scorm, identifier, title, mastery, files }) {
  const edition = kEditions[scorm];
  const xmlns = edition.namespaces.map(([prefix, uri]) => `    xmlns${prefix ? `:${prefix}` : ""}="${uri}"`).join("\n");
  const locations = edition.namespaces.map(([, uri, xsd]) => `${uri} ${xsd}`).join("\n                        ");
  const fileList = files.map((file) => `      <file href="${escape(file)}"/>\n`).join("");
  return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="${escape(identifier)}" version="1.0"
${xmlns}
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
    xsi:schemaLocation="${locations}">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>${edition.schemaVersion}</schemaversion>
  </metadata>
  <organizations default="curvata">
    <organization identifier="curvata">
      <title>${escape(title)}</title>
      <item identifier="lesson" identifierref="page">
        <title>${escape(title)}</title>
${edition.mastery(mastery)}      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="page" type="webcontent" ${edition.scormType} href="index.html">
${fileList}    </resource>
  </resources>
</manifest>
`;
}
