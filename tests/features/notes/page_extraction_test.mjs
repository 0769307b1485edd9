// The page's extraction and link rule on the shared cases.
import { readFileSync } from 'node:fs'
import { pathToFileURL } from 'node:url'

const [srcDir, casesFile] = process.argv.slice(2)
const { extractText } = await import(pathToFileURL(`${srcDir}/extract.js`))
const { allowedLink } = await import(pathToFileURL(`${srcDir}/links.js`))
let failed = 0
for (const c of JSON.parse(readFileSync(casesFile, 'utf8'))) {
  const got = extractText(c.doc)
  if (got !== c.text) {
    failed++
    console.error(`${c.name}: ${JSON.stringify(got)} != ${JSON.stringify(c.text)}`)
  }
}
const links = [['https://example.org/p', true], ['mailto:a@b.org', true], ['mailto:', false], ['ftp://x.org', false],
  ['https://u:p@x.org', false], ['http:///p', false], ['https://x\t.org', false], ['example.org', false]]
for (const [address, ok] of links) {
  if (allowedLink(address) !== ok) {
    failed++
    console.error(`link ${address}: ${!ok}`)
  }
}
if (failed) process.exit(1)
console.log('extraction and links agree')
